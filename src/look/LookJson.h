#pragma once
#include <string>

#include "look/OutfitState.h"

namespace kavela {

// The look as a JSON object under the save record's keys (every key but the tune), as a photo
// carries it: what a later version needs to dress the heroine again from a picture.
std::string lookAsJson(const OutfitState& look);

}  // namespace kavela
