#pragma once
// Sample buffers and WAV files for the build-time sound tools.
#include <cstddef>
#include <string>
#include <vector>

namespace kavela::sfx {

struct Audio {
  int rate = 44100;
  int channels = 1;
  std::vector<float> samples;  // interleaved, full scale = 1

  std::size_t frames() const { return channels ? samples.size() / channels : 0; }
};

// Reads 16- or 24-bit PCM or 32-bit float WAV; throws std::runtime_error.
Audio readWav(const std::string& path);
// Writes 32-bit float WAV (oggenc reads it as is); throws std::runtime_error.
void writeWav(const std::string& path, const Audio& audio);

}  // namespace kavela::sfx
