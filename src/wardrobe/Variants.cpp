/*
 * Picks the class by kind: shoes get ClothCC2 or CCinitialize2, any other kind the base class. The
 * caller owns the returned object, which holds a reference to the layer, so the layer must outlive
 * its use.
 */
#include "wardrobe/Variants.h"

#include "wardrobe/CCinitialize.h"
#include "wardrobe/ClothCC.h"

namespace kavela {

std::unique_ptr<Clip> makeVariantChooser(VariantKind kind, Clip& layer, const std::string& code) {
  if (kind == VariantKind::Shoes) return std::make_unique<ClothCC2>(layer, code);
  return std::make_unique<ClothCC>(layer, code);
}

std::unique_ptr<DisplayObject> makeVariantInitializer(VariantKind kind, Clip& layer, const std::string& code) {
  if (kind == VariantKind::Shoes) return std::make_unique<CCinitialize2>(layer, code);
  return std::make_unique<CCinitialize>(layer, code);
}

const char* variantChooserSymbol(VariantKind kind) { return kind == VariantKind::Shoes ? "ClothCC2" : "ClothCC"; }

}  // namespace kavela
