#pragma once
#include <optional>
#include <string>

#include "look/OutfitState.h"

namespace kavela {

// A look from outside the game: a JSON object under the save record's keys (every key but the
// tune), as our photos carry it or as a person writes it. A key left out takes the first-run
// look's value; a key given must hold a value the heroine can wear: item codes, strip
// positions, colour names and variants from the game's vocabulary, a wallpaper that exists, a
// text comment and a boolean comment toggle. The record's other keys (the tune, the flags)
// are ignored. Empty, with one line naming the key in `error`, for an unknown key, a bad value
// or anything but a JSON object.
std::optional<OutfitState> lookFromJson(const std::string& json, std::string& error);

// The look in a PNG's "Kavela look" text chunk.
std::optional<OutfitState> lookFromPhoto(const std::string& png, std::string& error);

// A file holding a look: one of our photos (by the PNG signature) or a look as JSON.
std::optional<OutfitState> readLookFile(const std::string& path, std::string& error);

}  // namespace kavela
