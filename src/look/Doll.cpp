/*
 * Binds the doll's clips by the layer names of the built-in table, and finds the Doll again from
 * an element of the display tree. The public constructor collects one clip per layer in DollLayer
 * order, then delegates to the private one, which gives that array to both the named fields and
 * the indexed access.
 */
#include "look/Doll.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/Ancestor.h"
#include "platform/Verify.h"

namespace kavela {

extern const char* const kCategoriesJson;

namespace {
// The layers' names, back to front, as the table of the look (categories.json) lists them.
const std::vector<std::string>& layerNames() {
  // Parsed once, on first use, and kept, so the pointers layerName() hands out stay valid
  // afterwards.
  static const std::vector<std::string> names = [] {
    const nlohmann::json doc = nlohmann::json::parse(kCategoriesJson, nullptr, false);
    KAVELA_VERIFY(doc.is_object() && doc.contains("doll") && doc.at("doll").size() == kDollLayers,
                  "the built-in table of the look lists no doll of every layer");
    return doc.at("doll").get<std::vector<std::string>>();
  }();
  return names;
}

std::array<Clip*, kDollLayers> bindAll(const Doll::BindLayer& bind) {
  std::array<Clip*, kDollLayers> layers{};
  for (int i = 0; i < kDollLayers; ++i) layers[i] = &bind(layerNames()[i]);
  return layers;
}
}  // namespace

const char* layerName(DollLayer layer) { return layerNames()[static_cast<int>(layer)].c_str(); }

Doll::Doll(const BindLayer& bind) : Doll(bindAll(bind)) {}

Doll* dollOf(const DisplayObject& element) { return ancestorOf<Doll>(element); }

Doll* dollHolding(const DisplayObject& layer) { return dynamic_cast<Doll*>(layer.parent()); }

}  // namespace kavela
