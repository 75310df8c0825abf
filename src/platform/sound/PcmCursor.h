#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kavela {

// A short sound decoded whole, as the mixer plays it: 44.1 kHz, 16-bit, one or two channels.
struct DecodedSound {
  int channels = 2;
  std::vector<int16_t> samples;
  long frames() const { return static_cast<long>(samples.size()) / channels; }
};

// Decodes a whole OGG file; nullptr when it cannot be read or is not at 44.1 kHz.
std::shared_ptr<const DecodedSound> decodeSound(const std::string& path);

// The frames of one playback, from where it stands to its end (play-throughs included), as a
// mixer channel asks for them on the audio thread: 44.1 kHz stereo, 16-bit.
class PcmCursor {
 public:
  virtual ~PcmCursor() = default;
  // Writes `frames` frames, silence past the end; false once the end has been written.
  virtual bool fill(int16_t* stereo, int frames) = 0;
  // Goes on from frame `frame` of the playback (play-throughs counted), as if it had started there.
  virtual void seek(long frame) = 0;
};

// A decoded sound played `playThroughs` times in a row, from frame `from` of the first one on
// (a frame past its length is in a later play-through).
std::unique_ptr<PcmCursor> playDecoded(std::shared_ptr<const DecodedSound> sound, long from, int playThroughs);
// The same for a tune read from its file as it plays, never decoded whole; nullptr when it
// cannot be opened or is not at 44.1 kHz.
std::unique_ptr<PcmCursor> streamTune(const std::string& path, long from, int playThroughs);

// Interleaved samples of `channels` channels into stereo frames (a mono sound on both sides).
void toStereo(const int16_t* in, int channels, long frames, int16_t* out);

constexpr int kSoundRate = 44100;
inline long framesOfMs(double ms) { return static_cast<long>(ms * kSoundRate / 1000 + 0.5); }

}  // namespace kavela
