#pragma once
#include <memory>
#include <string>

#include "look/VariantTables.h"
#include "platform/Clip.h"

namespace kavela {

// The wardrobe's colour-variant elements that the dress-up screen creates: the chooser shown
// above a garment's item menu, and the initialiser that puts a saved variant back on a layer.
// Shoes have a table of their own.
std::unique_ptr<Clip> makeVariantChooser(VariantKind kind, Clip& layer, const std::string& code);
std::unique_ptr<DisplayObject> makeVariantInitializer(VariantKind kind, Clip& layer, const std::string& code);
// The chooser's art symbol: "ClothCC" for the garments, "ClothCC2" for the shoes.
const char* variantChooserSymbol(VariantKind kind);

}  // namespace kavela
