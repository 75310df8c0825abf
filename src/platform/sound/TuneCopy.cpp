/*
 * Decodes a tune once into a file of plain samples and plays it from there. Writing goes to a
 * temporary file that takes the final name only when the samples and header are complete. Before a
 * copy is played or reported as fitting, its header is checked against the tune's present size and
 * time and against the copy's own length. A cursor then reads the samples by position, turning
 * mono into stereo and repeating the sound for its play-throughs.
 */
#include "platform/sound/TuneCopy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace kavela {

namespace {

// What the copy starts with; the samples follow, interleaved 16-bit in the machine's order.
struct CopyHeader {
  char magic[8] = {'K', 'a', 'v', 'T', 'u', 'n', 'e', '1'};
  uint32_t channels = 0;
  uint32_t rate = kSoundRate;
  int64_t frames = 0;
  int64_t sourceBytes = 0;   // the tune's file as it was when copied
  int64_t sourceTimeNs = 0;
};

bool sourceOf(const std::string& ogg, CopyHeader& header) {
  struct stat st {};
  if (stat(ogg.c_str(), &st) != 0) return false;
  header.sourceBytes = st.st_size;
  header.sourceTimeNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  return true;
}

// write() may take only part of the data, so it is repeated from where it stopped.
bool writeAll(int fd, const void* data, size_t bytes) {
  auto* p = static_cast<const char*>(data);
  while (bytes > 0) {
    ssize_t n = write(fd, p, bytes);
    if (n <= 0) return false;
    p += n;
    bytes -= static_cast<size_t>(n);
  }
  return true;
}

// The decoded samples of `ogg` written after the header; the header's frame count is what was written.
bool decodeInto(const std::string& ogg, int fd, CopyHeader& header, const std::atomic<bool>& stop) {
  OggVorbis_File file;
  if (ov_fopen(ogg.c_str(), &file) != 0) return false;
  vorbis_info* info = ov_info(&file, -1);
  // The samples are stored as decoded, without resampling, so a tune at another rate or with more
  // than two channels is refused.
  bool ok = info && info->rate == kSoundRate && (info->channels == 1 || info->channels == 2);
  if (ok) {
    header.channels = static_cast<uint32_t>(info->channels);
    // Leaves room for the header, which can be written only once the frames are counted.
    ok = lseek(fd, sizeof header, SEEK_SET) == static_cast<off_t>(sizeof header);
    char buffer[16384];
    int section = 0;
    long bytes = 0;
    while (ok && !stop && (bytes = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section)) > 0) {
      ok = writeAll(fd, buffer, static_cast<size_t>(bytes));
      header.frames += bytes / (2 * info->channels);
    }
    // ov_read gives 0 at the end and a negative number on an error, so only a clean end whose
    // count matches the tune's total passes.
    ok = ok && !stop && bytes == 0 && header.frames == ov_pcm_total(&file, -1);
  }
  ov_clear(&file);
  return ok;
}

// Reads the copy a piece at a time at its place in the file (no seeking between play-throughs).
class CopyCursor : public PcmCursor {
 public:
  // Takes over fd and closes it when destroyed. Positions count on across play-throughs: 1000
  // frames played 3 times end at 3000, and position 2500 is frame 500 of the third.
  CopyCursor(int fd, const CopyHeader& header, long from, int playThroughs)
      : fd_(fd), channels_(static_cast<int>(header.channels)), length_(header.frames), at_(from),
        end_(header.frames * playThroughs) {}
  ~CopyCursor() override { close(fd_); }

  bool fill(int16_t* out, int frames) override {
    while (frames > 0 && at_ < end_) {
      long inSound = at_ % length_;
      // One read stops at the end of the sound, of the playback or of the request. Mono also stops
      // at kPiece, the size of the buffer it is read into before being widened.
      long n = std::min({static_cast<long>(frames), length_ - inSound, end_ - at_, channels_ == 2 ? long{frames} : kPiece});
      int16_t* into = channels_ == 2 ? out : piece_;
      ssize_t got = pread(fd_, into, static_cast<size_t>(n) * 2 * channels_,
                          static_cast<off_t>(sizeof(CopyHeader) + inSound * 2 * channels_));
      long whole = got > 0 ? got / (2 * channels_) : 0;
      // Standing in silence for a failed read also keeps at_ moving, so the loop ends.
      if (whole == 0) {  // a damaged stretch plays as silence
        whole = n;
        std::memset(into, 0, static_cast<size_t>(n) * 2 * channels_);
      }
      if (channels_ == 1) toStereo(piece_, 1, whole, out);
      out += 2 * whole;
      frames -= static_cast<int>(whole);
      at_ += whole;
    }
    // Past the end the rest of the request is silence, so the caller gets a full buffer.
    std::memset(out, 0, static_cast<size_t>(frames) * 4);
    return at_ < end_;
  }
  void seek(long frame) override { at_ = std::max(frame, 0L); }

 private:
  static constexpr long kPiece = 2048;
  int fd_;
  int channels_;
  long length_;
  long at_;
  long end_;
  int16_t piece_[kPiece];
};

// The copy opened for reading when it fits its tune (-1 otherwise), its header read.
int openFitting(const std::string& ogg, const std::string& copy, CopyHeader& header) {
  CopyHeader now;
  if (!sourceOf(ogg, now)) return -1;
  int fd = open(copy.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  bool fits = pread(fd, &header, sizeof header, 0) == static_cast<ssize_t>(sizeof header) &&
              std::memcmp(header.magic, now.magic, sizeof now.magic) == 0 && header.rate == now.rate &&
              (header.channels == 1 || header.channels == 2) && header.frames > 0 &&
              header.sourceBytes == now.sourceBytes && header.sourceTimeNs == now.sourceTimeNs && fstat(fd, &st) == 0 &&
              st.st_size == static_cast<off_t>(sizeof header + header.frames * 2 * header.channels);
  if (!fits) {
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

bool writeTuneCopy(const std::string& ogg, const std::string& copy, const std::atomic<bool>& stop) {
  CopyHeader header;
  // Size and time are taken before decoding, so a tune replaced meanwhile no longer matches its
  // copy, which then counts as stale.
  if (!sourceOf(ogg, header)) return false;
  // The process id keeps two running games from writing into the same temporary file.
  std::string part = copy + ".part" + std::to_string(getpid());
  int fd = open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool ok = decodeInto(ogg, fd, header, stop) && pwrite(fd, &header, sizeof header, 0) == static_cast<ssize_t>(sizeof header);
  ok = close(fd) == 0 && ok;
  // rename() swaps the file in one step, and a cursor already reading an older copy keeps its open
  // file.
  ok = ok && std::rename(part.c_str(), copy.c_str()) == 0;
  if (!ok) unlink(part.c_str());
  return ok;
}

bool tuneCopyFits(const std::string& ogg, const std::string& copy) {
  CopyHeader header;
  int fd = openFitting(ogg, copy, header);
  if (fd >= 0) close(fd);
  return fd >= 0;
}

std::unique_ptr<PcmCursor> playTuneCopy(const std::string& ogg, const std::string& copy, long from, int playThroughs) {
  CopyHeader header;
  int fd = openFitting(ogg, copy, header);
  if (fd < 0) return nullptr;
  return std::make_unique<CopyCursor>(fd, header, std::max(from, 0L), std::max(playThroughs, 1));
}

}  // namespace kavela
