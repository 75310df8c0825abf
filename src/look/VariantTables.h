#pragma once
#include <array>
#include <string>

#include "platform/ColorTransform.h"

namespace kavela {

// Which colour variants "cc1".."cc5" a layer takes: none (the hair, the face), the table of the
// garments (outerwear, one-piece, tops, bottoms, socks), or the shoes' own. "cc1" leaves the art
// as drawn; a code outside the five is "cc1", and so is every code of a layer without variants.
enum class VariantKind { None, Garment, Shoes };

ColorTransform variantTransform(VariantKind table, const std::string& code);

// The five transforms of a table, "cc1" first, as a chooser or an initialiser holds them.
using VariantTransforms = std::array<ColorTransform, 5>;
VariantTransforms variantTransforms(VariantKind table);
// The transform of a code among the five; any other code gets the plain one of "cc1".
const ColorTransform& transformOf(const VariantTransforms& set, const std::string& code);

}  // namespace kavela
