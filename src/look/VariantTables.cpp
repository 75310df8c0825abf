#include "look/VariantTables.h"

namespace kavela {

ColorTransform variantTransform(VariantKind table, const std::string& code) {
  using CT = ColorTransform;
  if (table == VariantKind::Garment) {
    if (code == "cc2") return CT::rgb(0.9, 1, 0.4, -10, -30, 80);
    if (code == "cc3") return CT::rgb(0.8, 0.4, 1, 0, 110, 0);
    if (code == "cc4") return CT::rgb(1, 1, 0.8, 90, 0, 0);
    if (code == "cc5") return CT::rgb(-0.7, -0.7, -0.7, 240, 240, 230);
  } else if (table == VariantKind::Shoes) {
    if (code == "cc2") return CT::rgb(1.3, 1, 1, 0, 0, 0);
    if (code == "cc3") return CT::rgb(1, 1.5, 1, 0, -50, 0);
    if (code == "cc4") return CT::rgb(1, 1, 1.5, 0, 0, -50);
    if (code == "cc5") return CT::rgb(-0.5, -0.5, -0.5, 240, 240, 230);
  }
  return CT{};
}

}  // namespace kavela

namespace kavela {

VariantTransforms variantTransforms(VariantKind table) {
  VariantTransforms set;
  for (size_t i = 0; i < set.size(); ++i) set[i] = variantTransform(table, "cc" + std::to_string(i + 1));
  return set;
}

const ColorTransform& transformOf(const VariantTransforms& set, const std::string& code) {
  for (size_t i = 0; i < set.size(); ++i)
    if (code == "cc" + std::to_string(i + 1)) return set[i];
  return set[0];
}

}  // namespace kavela
