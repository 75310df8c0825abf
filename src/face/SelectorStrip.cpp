/*
 * Keeps a strip's frame, the stored look and the doll in step through frame rules. A jump to the
 * stored label and a single step by an arrow both end in select, which stops the strip, stores the
 * label and moves the doll's layers.
 */
#include "face/SelectorStrip.h"

#include "app/Home.h"
#include "dressup/AtChange.h"
#include "platform/Ancestor.h"

namespace kavela {

SelectorStrip::SelectorStrip(const std::string& symbol, std::string OutfitState::*positionField,
                             const std::vector<StripPosition>& positions, LayersOf layers)
    : Clip(symbol), positionField_(positionField), positions_(positions), layers_(layers) {
  // Frame 1 stores nothing, so a step back from seb00L finds seb00L still stored and returns to
  // it.
  addFrameRule(1, [this] { showStoredPosition(); });
  // The rules refer to entries of positions_, so the table passed in must outlive the strip.
  for (const StripPosition& place : positions_) addFrameRule(place.label, [this, &place] { select(place); });
}

// A strip drawn outside a dress-up screen has no look to follow and no doll to dress.
void SelectorStrip::showStoredPosition() {
  if (Home* hub = ancestorOf<Home>(*this)) gotoAndStop(hub->*positionField_);
}

void SelectorStrip::select(const StripPosition& place) {
  stop();
  if (Home* hub = ancestorOf<Home>(*this)) hub->*positionField_ = place.label;
  if (AtChange* screen = ancestorOf<AtChange>(*this))
    for (Clip* layer : layers_(*screen)) layer->gotoAndStop(place.item);
}

}  // namespace kavela
