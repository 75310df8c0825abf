#pragma once
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace kavela {

// Replaces the file at `path` with `contents` so that a crash or a full disk leaves either
// the old file or the new one: a temporary file ".NAME.XXXXXX" in the same folder is
// written, synced and renamed over `path`, then the folder is synced. On failure the old
// file is untouched, no temporary file is left and `error` says why.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view contents,
                         mode_t mode, std::string& error);

// Removes the temporary files of replacements of `path` that were cut short (the game was
// killed mid-save) and are older than `age`, so that a second game writing at the same
// moment keeps its own. Returns how many were removed.
int removeStaleTemporaryFiles(const std::filesystem::path& path, std::chrono::seconds age);

}  // namespace kavela
