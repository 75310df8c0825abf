#pragma once
#include <filesystem>
#include <string>
#include <sys/types.h>

namespace kavela {

// Creates `folder` and its missing parents, each new one with `mode`. Folders that already
// exist keep their mode. Returns false, with the reason in `error`, when one cannot be made.
bool makeFolders(const std::filesystem::path& folder, mode_t mode, std::string& error);

}  // namespace kavela
