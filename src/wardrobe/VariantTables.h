#pragma once
#include <string>

#include "platform/ColorTransform.h"

namespace kavela {

// The five colour variants "cc1".."cc5" of the garments (outerwear, one-piece, tops, bottoms,
// socks) and of the shoes. "cc1" leaves the art as drawn; a code outside the five is "cc1".
enum class VariantTable { Garment, Shoes };

ColorTransform variantTransform(VariantTable table, const std::string& code);

}  // namespace kavela
