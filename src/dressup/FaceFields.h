#pragma once

namespace kavela {

struct OutfitState;

// Writes the ten fields of the face to the debug log, one line each: the five item codes,
// then the five strip positions.
void logFaceFields(const OutfitState& look);

}  // namespace kavela
