#pragma once
#include <string>

#include "look/OutfitState.h"
#include "platform/Signal.h"

namespace kavela {

class AtChange;
class Main;

// What self-voicing says as the game goes on, found by looking at the game once a tick: the
// screen entered ("Dressing room"), the panel opened with what it holds ("Tops: 11 items,
// wearing the T-shirt"), and what the player's last tap changed of the look ("Wearing the
// blouse", "Colour: navy").
class Narrator {
 public:
  explicit Narrator(Main& root);

 private:
  enum class Screen { None, Title, Home, StudyRoom, Guide, DressingRoom };
  static constexpr int kNoPanel = -1;

  void look();
  Screen screenKey() const;
  static std::string screenName(Screen screen);
  static int panelKey(AtChange& screen);
  std::string panelNow() const;

  Main& root_;
  Screen screen_ = Screen::None;
  int panel_ = kNoPanel;
  OutfitState worn_;
  bool dressed_ = false;  // worn_ holds the dressing room's look
  Connection tick_;
};

// The lines said for a change of the look, from `before` to `after`, joined ("" for none).
std::string lookChangeLine(const OutfitState& before, const OutfitState& after);

}  // namespace kavela
