#include "face/FaceLayer.h"

#include "look/Look.h"

namespace kavela {

FaceLayer::FaceLayer(const WornLayer& layer) : Clip(layer.symbol), itemField_(layer.item) {
  addFrameRule(1, [this] { showStoredItem(); });
  for (const auto& [frame, code] : symbolDef()->labelAt)
    if (frame > 1) addFrameRule(frame, [this, code] { record(code); });
}

// A layer drawn outside a hub (a contact sheet) has no look to follow or record.
void FaceLayer::showStoredItem() {
  if (OutfitState* look = lookOf(*this)) gotoAndStop(look->*itemField_);
}

void FaceLayer::record(const std::string& code) {
  stop();
  if (OutfitState* look = lookOf(*this)) look->*itemField_ = code;
}

}  // namespace kavela
