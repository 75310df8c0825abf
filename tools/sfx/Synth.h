#pragma once
// The game's short synthesised sounds, drawn sample by sample.
#include <string>
#include <vector>

#include "Audio.h"

namespace kavela::sfx {

// The names synthesise() knows: "pop", "spring", "switch", "shutter".
const std::vector<std::string>& soundNames();

// A mono 44.1 kHz sound; its peak is about full scale, its last sample silent.
// Throws std::invalid_argument for a name it does not know.
Audio synthesise(const std::string& name);

}  // namespace kavela::sfx
