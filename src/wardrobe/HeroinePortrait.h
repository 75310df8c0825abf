#pragma once
#include "look/OutfitState.h"
#include "platform/Clip.h"

namespace kavela {

// The heroine in a look, as plain art: what each of the dress-up screen's layers shows in that
// look, back to front, with its colour variants, the skin, eye and hair colours, and the
// underwear and hair band rules. Her feet (the dress-up screen's stage point (185, 900)) stand
// at the portrait's origin. None of it is a layer clip of the look: showing a look records
// nothing into any look and fires no layering rule. The title and the home room show one.
class HeroinePortrait : public Clip {
 public:
  HeroinePortrait();
  // Draws her in `look` (what was drawn before goes).
  void show(const OutfitState& look);
};

}  // namespace kavela
