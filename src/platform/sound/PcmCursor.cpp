/*
 * Supplies a playback's audio as 44.1 kHz stereo 16-bit frames, either from samples decoded
 * beforehand or from an OGG file read piece by piece. Both cursors keep one position that runs on
 * across the play-throughs: its remainder by the sound's length is the place within the sound, and
 * length times play-throughs is the end. Each fill advances that position and pads what lies past
 * the end with silence, while a seek just moves it.
 */
#include "platform/sound/PcmCursor.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace kavela {

void toStereo(const int16_t* in, int channels, long frames, int16_t* out) {
  if (channels == 2) {
    std::memcpy(out, in, static_cast<size_t>(frames) * 4);
    return;
  }
  for (long i = 0; i < frames; ++i) out[2 * i] = out[2 * i + 1] = in[i];
}

namespace {

class DecodedCursor : public PcmCursor {
 public:
  DecodedCursor(std::shared_ptr<const DecodedSound> sound, long from, int playThroughs)
      : sound_(std::move(sound)), at_(from), end_(sound_->frames() * playThroughs) {}

  bool fill(int16_t* out, int frames) override {
    long length = sound_->frames();
    while (frames > 0 && at_ < end_ && length > 0) {
      long inSound = at_ % length;
      // A run stops at the end of a play-through, so a buffer may take several. With 1000 frames
      // played twice, at_ at 900 and 512 asked, the first run copies 100 and the next 412 from the
      // start, leaving at_ at 1312.
      long n = std::min({static_cast<long>(frames), length - inSound, end_ - at_});
      toStereo(sound_->samples.data() + inSound * sound_->channels, sound_->channels, n, out);
      out += 2 * n;
      frames -= static_cast<int>(n);
      at_ += n;
    }
    std::memset(out, 0, static_cast<size_t>(frames) * 4);
    return at_ < end_;
  }
  void seek(long frame) override { at_ = std::max(frame, 0L); }

 private:
  std::shared_ptr<const DecodedSound> sound_;
  long at_;
  long end_;
};

// Reads the file a piece at a time; at the end of a play-through it goes back to its start.
class StreamCursor : public PcmCursor {
 public:
  ~StreamCursor() override {
    if (open_) ov_clear(&file_);
  }

  bool open(const std::string& path, long from, int playThroughs) {
    if (ov_fopen(path.c_str(), &file_) != 0) return false;
    // Set before the format checks, so the destructor also releases a file they turn down.
    open_ = true;
    vorbis_info* info = ov_info(&file_, -1);
    length_ = ov_pcm_total(&file_, -1);
    if (!info || info->rate != kSoundRate || info->channels < 1 || info->channels > 2 || length_ <= 0) return false;
    channels_ = info->channels;
    end_ = length_ * playThroughs;
    return goTo(from);
  }
  void seek(long frame) override { goTo(std::max(frame, 0L)); }

  bool fill(int16_t* out, int frames) override {
    while (frames > 0 && at_ < end_) {
      long inSound = at_ % length_;
      // After a play-through the decoder stands at the end of the file and must be taken back. A
      // seek to the start of a later play-through has already put it at 0.
      if (inSound == 0 && at_ > 0 && ov_pcm_tell(&file_) != 0) ov_pcm_seek(&file_, 0);
      long want = std::min({static_cast<long>(frames), length_ - inSound, end_ - at_, kPiece});
      int section = 0;
      long bytes = ov_read(&file_, reinterpret_cast<char*>(piece_), static_cast<int>(want * 2 * channels_), 0, 2, 1,
                           &section);
      long got = bytes > 0 ? bytes / (2 * channels_) : 0;
      // Counting the stretch as played moves at_ on, so the loop ends even when nothing can be
      // read.
      if (got == 0) got = std::min(want, length_ - inSound);  // a damaged stretch plays as silence
      if (bytes <= 0) std::memset(piece_, 0, static_cast<size_t>(got) * 2 * channels_);
      toStereo(piece_, channels_, got, out);
      out += 2 * got;
      frames -= static_cast<int>(got);
      at_ += got;
    }
    std::memset(out, 0, static_cast<size_t>(frames) * 4);
    return at_ < end_;
  }

 private:
  bool goTo(long frame) {
    at_ = frame;
    return at_ >= end_ || ov_pcm_seek(&file_, at_ % length_) == 0;
  }

  static constexpr long kPiece = 2048;
  OggVorbis_File file_{};
  bool open_ = false;
  int channels_ = 2;
  long length_ = 0;
  long at_ = 0;
  long end_ = 0;
  int16_t piece_[kPiece * 2];
};

}  // namespace

std::shared_ptr<const DecodedSound> decodeSound(const std::string& path) {
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) return nullptr;
  auto sound = std::make_shared<DecodedSound>();
  vorbis_info* info = ov_info(&file, -1);
  bool fits = info && info->rate == kSoundRate && (info->channels == 1 || info->channels == 2);
  if (fits) {
    sound->channels = info->channels;
    // The total is negative on failure; raised to 0, it cannot turn into a huge unsigned size.
    sound->samples.reserve(static_cast<size_t>(std::max<ogg_int64_t>(ov_pcm_total(&file, -1), 0)) * info->channels);
    char buffer[8192];
    int section = 0;
    long bytes;
    while ((bytes = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section)) > 0) {
      auto* s = reinterpret_cast<const int16_t*>(buffer);
      sound->samples.insert(sound->samples.end(), s, s + bytes / 2);
    }
    // Zero means the end of the file, a negative value an error: one damaged stretch refuses the
    // whole sound here, where the streaming cursor plays silence.
    fits = bytes == 0;
  }
  ov_clear(&file);
  return fits ? sound : nullptr;
}

std::unique_ptr<PcmCursor> playDecoded(std::shared_ptr<const DecodedSound> sound, long from, int playThroughs) {
  return std::make_unique<DecodedCursor>(std::move(sound), from, playThroughs);
}

std::unique_ptr<PcmCursor> streamTune(const std::string& path, long from, int playThroughs) {
  auto cursor = std::make_unique<StreamCursor>();
  if (!cursor->open(path, from, playThroughs)) return nullptr;
  return cursor;
}

}  // namespace kavela
