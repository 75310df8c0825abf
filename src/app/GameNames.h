#pragma once
#include <memory>

#include "app/Narrator.h"
#include "platform/NamesAndVoice.h"

namespace kavela {

class Main;
class FocusRing;

// The game's names for what the player reaches, shown in tooltips and said by self-voicing,
// and what self-voicing says as the game goes on: the screen entered, the panel opened and
// what it holds, what a tap changed of the look.
class GameNames {
 public:
  GameNames(Main& root, FocusRing& ring);
  ~GameNames();
  NamesAndVoice& shown() { return shown_; }

 private:
  NamesAndVoice shown_;
  Narrator narrator_;
};

}  // namespace kavela
