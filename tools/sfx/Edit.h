#pragma once
// Cutting and levelling rendered sounds.
#include "Audio.h"

namespace kavela::sfx {

// One seamless loop from a render of two passes of a tune. The loop is the second
// pass, whose start already holds what the first pass left ringing; its last
// `fadeSeconds` are cross-faded into the frames just before the second pass, so the
// loop's end runs on into its start. Throws when the render is shorter than two passes.
Audio cutLoop(const Audio& twoPasses, double passSeconds, double fadeSeconds);

// The first `seconds` of a sound, faded out over its last `fadeSeconds`; a shorter
// sound is padded with silence.
Audio trim(const Audio& in, double seconds, double fadeSeconds);

double peakDb(const Audio& a);
double rmsDb(const Audio& a);

// Scales the sound so its RMS level reaches `targetRmsDb`, but never so far that its
// peak rises above `maxPeakDb` (levels in dB of full scale).
void level(Audio& a, double targetRmsDb, double maxPeakDb);

}  // namespace kavela::sfx
