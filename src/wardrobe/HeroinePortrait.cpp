#include "wardrobe/HeroinePortrait.h"

#include <memory>

#include "look/Categories.h"
#include "look/ColourTables.h"
#include "look/Doll.h"
#include "look/HairBand.h"
#include "look/ItemCodes.h"
#include "look/VariantTables.h"
#include "wardrobe/Layering.h"

namespace kavela {

KAVELA_SYMBOL(HeroinePortrait, "HeroinePortrait");

namespace {
// Where the dress-up screen's doll stands, in the screen's coordinates (its origin is the stage
// centre, the stage point (320, 480)): the stage point (185, 900).
constexpr double kFeetX = 185 - 320, kFeetY = 900 - 480;

// Whether the layer shows in the look, by the doll's rules: the underwear and panty by the
// layering rules, one eye layer by the eye colour, the hair band by its rule.
bool shownIn(DollLayer layer, const OutfitState& look) {
  switch (layer) {
    case DollLayer::Underwear: return underwearShows(look.dataT, look.dataOn);
    case DollLayer::Panty: return pantyShows(look.dataOn);
    case DollLayer::Eyes:
    case DollLayer::EyesB:
    case DollLayer::EyesW: return eyeLayerShows(layer, look.dataEyC);
    case DollLayer::HairBand: return hairBandShown(look.dataHf, look.dataHrC);
    default: return true;
  }
}

// The colour the layer takes in the look: a garment's variant, else the skin's or the hair's.
ColorTransform colourIn(DollLayer layer, const OutfitState& look) {
  for (const CategoryInfo& c : categories())
    if (c.variant && c.layer().layer == layer) return variantTransform(c.variants, look.*c.variant);
  return colourTransform(layer, look.dataSkC, look.dataHrC);
}

// The frame the layer's clip would show for the look: its item's label, else its first frame.
int frameIn(const SymbolDef& def, DollLayer layer, const OutfitState& look) {
  if (const WornLayer* worn = wornLayer(layer))
    if (auto frame = def.frameOf(look.*worn->item)) return *frame;
  return 1;
}
}  // namespace

HeroinePortrait::HeroinePortrait() : Clip("HeroinePortrait") {}

void HeroinePortrait::show(const OutfitState& look) {
  while (!children().empty()) removeChild(*children().back());
  const ArtLibrary& art = ArtLibrary::current();
  const SymbolDef& screen = art.symbol("AtChange");
  for (int i = static_cast<int>(DollLayer::HairB); i < kDollLayers; ++i) {
    auto layer = static_cast<DollLayer>(i);
    if (!shownIn(layer, look)) continue;
    for (const ItemDef& placed : screen.items) {
      if (placed.name != layerName(layer)) continue;
      const SymbolDef& def = art.symbol(placed.symbol);
      auto group = std::make_unique<DisplayObject>();
      group->name = placed.name;
      group->x = placed.x - kFeetX;
      group->y = placed.y - kFeetY;
      group->setColorTransform(colourIn(layer, look));
      int frame = frameIn(def, layer, look);
      for (const ItemDef& item : def.items) {
        if (!item.drawing || frame < item.firstFrame || frame > item.lastFrame) continue;
        auto& shape = group->add(std::make_unique<Shape>(item.drawing));
        shape.x = item.x;
        shape.y = item.y;
      }
      addChild(std::move(group));
    }
  }
}

}  // namespace kavela
