#include "dressup/Variants.h"

#include "wardrobe/CCinitialize.h"

namespace kavela {

// FIXME: the wardrobe's ClothCC and ClothCC2 take over here; until then the chooser is its
// bare art.
std::unique_ptr<Clip> makeVariantChooser(VariantKind kind, Clip& layer, const std::string& code) {
  (void)layer;
  (void)code;
  return std::make_unique<Clip>(kind == VariantKind::Shoes ? "ClothCC2" : "ClothCC");
}

std::unique_ptr<DisplayObject> makeVariantInitializer(VariantKind kind, Clip& layer, const std::string& code) {
  if (kind == VariantKind::Shoes) return std::make_unique<CCinitialize2>(layer, code);
  return std::make_unique<CCinitialize>(layer, code);
}

}  // namespace kavela
