#include "look/Doll.h"

#include "platform/Ancestor.h"

namespace kavela {

namespace {
constexpr const char* kLayerNames[kDollLayers] = {
    "wallPaper", "board", "hairB",  "body",  "panty",  "underwear", "socks",   "shoes",   "bottoms", "onepeace", "tops",
    "outer",     "eyebrrows", "eyes", "eyesB", "eyesW", "mouth",     "effect1", "effect2", "hairF",   "hairBand",
};

std::array<Clip*, kDollLayers> bindAll(const Doll::BindLayer& bind) {
  std::array<Clip*, kDollLayers> layers{};
  for (int i = 0; i < kDollLayers; ++i) layers[i] = &bind(kLayerNames[i]);
  return layers;
}
}  // namespace

const char* layerName(DollLayer layer) { return kLayerNames[static_cast<int>(layer)]; }

Doll::Doll(const BindLayer& bind)
    : layers_(bindAll(bind)),
      wallPaper(layer(DollLayer::WallPaper)),
      board(layer(DollLayer::Board)),
      hairB(layer(DollLayer::HairB)),
      body(layer(DollLayer::Body)),
      panty(layer(DollLayer::Panty)),
      underwear(layer(DollLayer::Underwear)),
      socks(layer(DollLayer::Socks)),
      shoes(layer(DollLayer::Shoes)),
      bottoms(layer(DollLayer::Bottoms)),
      onepeace(layer(DollLayer::Onepeace)),
      tops(layer(DollLayer::Tops)),
      outer(layer(DollLayer::Outer)),
      eyebrrows(layer(DollLayer::Eyebrrows)),
      eyes(layer(DollLayer::Eyes)),
      eyesB(layer(DollLayer::EyesB)),
      eyesW(layer(DollLayer::EyesW)),
      mouth(layer(DollLayer::Mouth)),
      effect1(layer(DollLayer::Effect1)),
      effect2(layer(DollLayer::Effect2)),
      hairF(layer(DollLayer::HairF)),
      hairBand(layer(DollLayer::HairBand)) {}

Doll* dollOf(const DisplayObject& element) { return ancestorOf<Doll>(element); }

Doll* dollHolding(const DisplayObject& layer) { return dynamic_cast<Doll*>(layer.parent()); }

}  // namespace kavela
