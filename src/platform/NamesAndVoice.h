#pragma once
#include "platform/Signal.h"
#include "platform/Tooltips.h"

namespace kavela {

// Help for players who cannot see the screen well: names beside what the pointer or the focus
// ring rests on, and self-voicing, which Shift+V turns on and off (a focused text field keeps
// its keys).
class NamesAndVoice {
 public:
  NamesAndVoice(Stage& stage, DisplayObject& layer, FocusRing& ring);
  Tooltips& tooltips() { return tooltips_; }

 private:
  Tooltips tooltips_;
  Connection keys_;
};

}  // namespace kavela
