#pragma once
#include <array>
#include <string>

#include "platform/ColorTransform.h"

namespace kavela {

// The five colour variants "cc1".."cc5" of the garments (outerwear, one-piece, tops, bottoms,
// socks) and of the shoes. "cc1" leaves the art as drawn; a code outside the five is "cc1".
enum class VariantTable { Garment, Shoes };

ColorTransform variantTransform(VariantTable table, const std::string& code);

// The five transforms of a table, "cc1" first, as a chooser or an initialiser holds them.
using VariantTransforms = std::array<ColorTransform, 5>;
VariantTransforms variantTransforms(VariantTable table);
// The transform of a code among the five; any other code gets the plain one of "cc1".
const ColorTransform& transformOf(const VariantTransforms& set, const std::string& code);

}  // namespace kavela
