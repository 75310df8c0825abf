#pragma once
#include <atomic>
#include <memory>
#include <string>

#include "platform/sound/PcmCursor.h"

namespace kavela {

// A tune's decoded copy in the cache folder: its samples as the Vorbis decoder gives them,
// behind a small header naming the file they came from (its size and time). A tune is decoded
// once per machine; playing it after that reads the copy with plain reads, a piece at a time,
// so the music costs next to no CPU and never sits in memory whole.

// Writes the copy of `ogg` at `copy` (a temporary file renamed once whole); false when the tune
// cannot be decoded, the copy cannot be written, or `stop` was set meanwhile.
bool writeTuneCopy(const std::string& ogg, const std::string& copy, const std::atomic<bool>& stop);
// Whether `copy` is whole and was made from `ogg` as it is now.
bool tuneCopyFits(const std::string& ogg, const std::string& copy);
// The tune played from its copy, as streamTune plays it from its file; nullptr when the copy
// is missing, stale or damaged.
std::unique_ptr<PcmCursor> playTuneCopy(const std::string& ogg, const std::string& copy, long from, int playThroughs);

}  // namespace kavela
