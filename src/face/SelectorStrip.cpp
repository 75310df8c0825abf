#include "face/SelectorStrip.h"

#include "look/Look.h"

namespace kavela {

SelectorStrip::SelectorStrip(const CategoryInfo& feature) : Clip(feature.menu), feature_(feature) {
  addFrameRule(1, [this] { showStoredPosition(); });
  for (const StripPosition& place : feature_.positions) addFrameRule(place.label, [this, &place] { select(place); });
}

// A strip drawn outside a hub has no look to follow, and outside a doll none to dress.
void SelectorStrip::showStoredPosition() {
  if (OutfitState* look = lookOf(*this)) gotoAndStop(look->*feature_.position);
}

void SelectorStrip::select(const StripPosition& place) {
  stop();
  if (OutfitState* look = lookOf(*this)) look->*feature_.position = place.label;
  if (Doll* doll = dollOf(*this))
    for (const WornLayer& worn : feature_.worn) doll->layer(worn.layer).gotoAndStop(place.item);
}

}  // namespace kavela
