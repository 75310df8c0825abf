#pragma once
#include <vector>

#include "look/OutfitState.h"
#include "platform/RasterCache.h"

namespace kavela {

// The art the doll shows in a look, each drawing in the colour it is shown in (a garment's
// variant, the skin's and the hair's colours), so that it can be made ready before the look
// is put on.
std::vector<RasterCache::Wanted> artOfLook(const OutfitState& look);

}  // namespace kavela
