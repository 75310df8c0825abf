#pragma once
// Writes a score as a Standard MIDI File (format 1: a tempo track, then one track per voice).
#include <cstdint>
#include <vector>

#include "Score.h"

namespace kavela::score {

// `repeats` passes of the score back to back; every track ends `tailTicks` after the
// last pass, so a renderer lets the last notes ring out.
std::vector<std::uint8_t> writeMidi(const Score& score, int repeats = 1, long tailTicks = 0);

}  // namespace kavela::score
