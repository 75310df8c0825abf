/*
 * Walks the worn layers of the categories, then the body and the wallpaper, and pairs each drawing
 * on a symbol's chosen frame with its colour transform, giving the raster cache a list to prepare.
 */
#include "side/LookArt.h"

#include "look/Look.h"
#include "platform/ArtLibrary.h"

namespace kavela {

namespace {
void add(const char* symbol, const std::string& label, const ColorTransform& ct, std::vector<RasterCache::Wanted>& out) {
  const ArtLibrary& art = ArtLibrary::current();
  if (!art.hasSymbol(symbol)) return;
  const SymbolDef& def = art.symbol(symbol);
  // No label means frame 1, as for the body; a label the symbol lacks adds nothing.
  auto frame = label.empty() ? std::optional<int>(1) : def.frameOf(label);
  if (!frame) return;
  std::vector<const Drawing*> drawings;
  art.drawingsOn(def, frame, drawings);
  for (const Drawing* d : drawings) out.push_back({d, ct});
}
}  // namespace

std::vector<RasterCache::Wanted> artOfLook(const OutfitState& look) {
  std::vector<RasterCache::Wanted> out;
  for (const CategoryInfo& info : categories())
    for (const WornLayer& layer : info.worn) {
      ColorTransform ct;
      if (info.variant) ct = variantTransform(info.variants, look.*info.variant);
      // Hair takes its colour from the look's hair code, in place of any variant's transform.
      if (info.category == Category::Hair) ct = hairTransform(look.dataHrC, layer.layer == DollLayer::HairF);
      add(layer.symbol, look.*layer.item, ct, out);
    }
  add("Body", "", skinTransform(look.dataSkC), out);
  add("WallPaper", look.wall, ColorTransform{}, out);
  return out;
}

}  // namespace kavela
