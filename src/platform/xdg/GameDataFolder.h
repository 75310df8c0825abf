#pragma once
#include <filesystem>

namespace kavela {

// The folder of the game's own data (art, sounds, font set-up, the heroine's page):
// $KAVELA_DATA_DIR when set, else the first share/kavela found beside the folder of the
// running binary or above it: PREFIX/share/kavela for an installed PREFIX/bin/kavela, and
// the build tree's share/kavela for a binary of the build. Nothing of the checkout is
// compiled in, so an installed or moved game finds its own data.
const std::filesystem::path& gameDataFolder();

// The same search from a given binary, for tests.
std::filesystem::path findGameDataFolder(const std::filesystem::path& binary);

}  // namespace kavela
