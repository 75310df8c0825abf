#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace kavela {

// Replaces the file at `path` with `contents` so that a crash or a full disk leaves either
// the old file or the new one: a temporary file in the same folder is written, synced and
// renamed over `path`, then the folder is synced. On failure the old file is untouched, no
// temporary file is left and `error` says why.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view contents,
                         mode_t mode, std::string& error);

}  // namespace kavela
