/*
 * Looks up colour transforms by garment or shoe table and by code, and packs a table's five into
 * an array that can be searched by code afterwards.
 */
#include "look/VariantTables.h"

#include "look/ColourData.h"

namespace kavela {

ColorTransform variantTransform(VariantKind table, const std::string& code) {
  switch (table) {
    case VariantKind::Garment: return tableTransform("variants", "garment", code);
    case VariantKind::Shoes: return tableTransform("variants", "shoes", code);
    case VariantKind::None: break;
  }
  return ColorTransform{};
}

VariantTransforms variantTransforms(VariantKind table) {
  VariantTransforms set;
  // Index 0 holds "cc1" and index 4 "cc5"; transformOf relies on this offset.
  for (size_t i = 0; i < set.size(); ++i) set[i] = variantTransform(table, "cc" + std::to_string(i + 1));
  return set;
}

const ColorTransform& transformOf(const VariantTransforms& set, const std::string& code) {
  for (size_t i = 0; i < set.size(); ++i)
    if (code == "cc" + std::to_string(i + 1)) return set[i];
  return set[0];
}

}  // namespace kavela
