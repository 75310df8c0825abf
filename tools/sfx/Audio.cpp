/*
 * Reads WAV files into interleaved float samples and writes such samples back as 32-bit float WAV.
 * readWav loads the whole file and walks its chunks: the format chunk sets channels, rate and
 * sample layout, and the first data chunk is decoded with them and ends the read, so the format
 * must come first. le and putLe join and split little-endian numbers byte by byte, whatever the
 * host's byte order.
 */
#include "Audio.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace kavela::sfx {
namespace {

std::uint32_t le(const unsigned char* p, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

void putLe(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

}  // namespace

Audio readWav(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto bytes = reinterpret_cast<const unsigned char*>(data.data());
  if (data.size() < 12 || data.compare(0, 4, "RIFF") || data.compare(8, 4, "WAVE"))
    throw std::runtime_error(path + ": not a WAV file");
  Audio a;
  int format = 0, bits = 0;
  for (std::size_t p = 12; p + 8 <= data.size();) {
    std::string id = data.substr(p, 4);
    // A chunk that claims more than the file holds is cut to what is there. The loop condition
    // guarantees the 8 header bytes, so the subtraction cannot wrap.
    std::size_t size = std::min<std::size_t>(le(bytes + p + 4, 4), data.size() - p - 8);
    const unsigned char* body = bytes + p + 8;
    if (id == "fmt " && size >= 16) {
      format = static_cast<int>(le(body, 2));
      a.channels = static_cast<int>(le(body + 2, 2));
      a.rate = static_cast<int>(le(body + 4, 4));
      bits = static_cast<int>(le(body + 14, 2));
      // 0xfffe marks the extensible format, whose actual format code opens the subformat field at
      // offset 24.
      if (format == 0xfffe && size >= 26) format = static_cast<int>(le(body + 24, 2));
    } else if (id == "data") {
      bool pcm = format == 1 && (bits == 16 || bits == 24);
      bool flt = format == 3 && bits == 32;
      if ((!pcm && !flt) || a.channels < 1) throw std::runtime_error(path + ": unsupported WAV format");
      int width = bits / 8;
      std::size_t n = size / width;
      a.samples.resize(n);
      for (std::size_t i = 0; i < n; ++i) {
        std::uint32_t v = le(body + i * width, width);
        if (flt) {
          std::memcpy(&a.samples[i], &v, 4);
        } else {
          // Moves the sample's sign bit to bit 31 and back down to extend it: 24-bit 0xffffff
          // becomes -1.
          std::int32_t s = static_cast<std::int32_t>(v << (32 - bits)) >> (32 - bits);
          a.samples[i] = static_cast<float>(s) / static_cast<float>(1 << (bits - 1));
        }
      }
      // Drops an incomplete last frame: 5 stereo samples become 4.
      a.samples.resize(a.frames() * a.channels);
      return a;
    }
    // Chunks are padded to an even size, and the pad byte is not counted in `size`.
    p += 8 + size + (size & 1);
  }
  throw std::runtime_error(path + ": WAV file without data");
}

void writeWav(const std::string& path, const Audio& a) {
  auto dataBytes = static_cast<std::uint32_t>(a.samples.size() * 4);
  std::string out = "RIFF";
  // The RIFF size omits its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8 for the
  // data header make 36.
  putLe(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  putLe(out, 16, 4);
  putLe(out, 3, 2);  // IEEE float
  putLe(out, static_cast<std::uint32_t>(a.channels), 2);
  putLe(out, static_cast<std::uint32_t>(a.rate), 4);
  putLe(out, static_cast<std::uint32_t>(a.rate * a.channels * 4), 4);
  putLe(out, static_cast<std::uint32_t>(a.channels * 4), 2);
  putLe(out, 32, 2);
  out += "data";
  putLe(out, dataBytes, 4);
  for (float s : a.samples) {
    std::uint32_t v;
    std::memcpy(&v, &s, 4);
    putLe(out, v, 4);
  }
  std::ofstream f(path, std::ios::binary);
  f.write(out.data(), static_cast<std::streamsize>(out.size()));
  if (!f) throw std::runtime_error(path + ": cannot write");
}

}  // namespace kavela::sfx
