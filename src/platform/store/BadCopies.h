#pragma once
#include <filesystem>
#include <string>

#include "platform/store/SmallFile.h"

namespace kavela {

// Keeps a bad record file beside it as PATH.bad-<fingerprint>, the fingerprint being that of
// what was read, so that the same bad file found at every start is kept once. Past `limit`
// copies the oldest go. Returns the copy's path ("" if none could be kept).
std::string keepBadCopy(const std::filesystem::path& path, const SmallFile& file, int limit);

// The fingerprint of a bad file: 16 hex digits.
std::string badFingerprint(const SmallFile& file);

}  // namespace kavela
