#pragma once
#include <optional>
#include <string>

#include "look/OutfitState.h"

namespace kavela {

// A look from outside the game: a JSON object under the save record's keys (every key but the
// tune), as our photos carry it. Every key must be there with a value the heroine can wear:
// item codes, strip positions, colour names and variants from the game's vocabulary, a
// wallpaper that exists, a text comment and a boolean comment toggle. Other keys are ignored.
// Empty, with the reason in `error`, for anything else.
std::optional<OutfitState> lookFromJson(const std::string& json, std::string& error);

// The look in a PNG's "Kavela look" text chunk.
std::optional<OutfitState> lookFromPhoto(const std::string& png, std::string& error);

// A file holding a look: one of our photos (by the PNG signature) or a look as JSON.
std::optional<OutfitState> readLookFile(const std::string& path, std::string& error);

}  // namespace kavela
