#include "dressup/Variants.h"

#include "wardrobe/VariantTables.h"

namespace kavela {

// FIXME: the wardrobe's ClothCC, ClothCC2, CCinitialize and CCinitialize2 take over here;
// until then the chooser is its bare art and the initialiser applies the saved variant.
std::unique_ptr<Clip> makeVariantChooser(VariantKind kind, Clip& layer, const std::string& code) {
  (void)layer;
  (void)code;
  return std::make_unique<Clip>(kind == VariantKind::Shoes ? "ClothCC2" : "ClothCC");
}

std::unique_ptr<DisplayObject> makeVariantInitializer(VariantKind kind, Clip& layer, const std::string& code) {
  layer.setColorTransform(variantTransform(kind == VariantKind::Shoes ? VariantTable::Shoes : VariantTable::Garment, code));
  return std::make_unique<DisplayObject>();
}

}  // namespace kavela
