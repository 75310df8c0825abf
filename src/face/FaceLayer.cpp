#include "face/FaceLayer.h"

#include "app/Home.h"
#include "platform/Ancestor.h"

namespace kavela {

FaceLayer::FaceLayer(const std::string& symbol, std::string OutfitState::*itemField)
    : Clip(symbol), itemField_(itemField) {
  addFrameRule(1, [this] { showStoredItem(); });
  for (const auto& [frame, code] : symbolDef()->labelAt)
    if (frame > 1) addFrameRule(frame, [this, code] { record(code); });
}

// A layer drawn outside a dress-up screen (a contact sheet) has no look to follow or record.
void FaceLayer::showStoredItem() {
  if (Home* hub = ancestorOf<Home>(*this)) gotoAndStop(hub->*itemField_);
}

void FaceLayer::record(const std::string& code) {
  stop();
  if (Home* hub = ancestorOf<Home>(*this)) hub->*itemField_ = code;
}

}  // namespace kavela
