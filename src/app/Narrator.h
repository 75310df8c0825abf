#pragma once
#include <string>

#include "look/OutfitState.h"
#include "platform/Signal.h"

namespace kavela {

class Main;

// What self-voicing says as the game goes on, found by looking at the game once a tick: the
// screen entered ("Dressing room"), the panel opened with what it holds ("Tops: 11 items,
// wearing the T-shirt"), and what the player's last tap changed of the look ("Wearing the
// blouse", "Colour: navy").
class Narrator {
 public:
  explicit Narrator(Main& root);

 private:
  void look();
  std::string screenNow() const;
  std::string panelNow() const;

  Main& root_;
  std::string screen_, panel_;
  OutfitState worn_;
  bool dressed_ = false;  // worn_ holds the dressing room's look
  Connection tick_;
};

// The lines said for a change of the look, from `before` to `after`, joined ("" for none).
std::string lookChangeLine(const OutfitState& before, const OutfitState& after);

}  // namespace kavela
