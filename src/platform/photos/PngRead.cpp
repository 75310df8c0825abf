/*
 * Walks the chunks of a PNG held in memory and returns the text kept under a keyword, without
 * decoding any pixels. Each chunk's length, type and CRC are checked before its body is used, and
 * the text is handed out only once IEND is reached and image data was seen. Damage anywhere before
 * that gives nothing, even when the text was already found.
 */
#include <arpa/inet.h>
#include <zlib.h>

#include <cstring>

#include "platform/photos/PngFile.h"

namespace kavela {
namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr size_t kSignatureSize = 8;
constexpr uint32_t kLongestChunk = 0x7fffffff;  // PNG's own bound on a chunk's length
// Far above our largest picture (16 times the stage, 10240 x 15360) and below what would
// overflow a reader's row arithmetic.
constexpr uint32_t kWidestSide = 1 << 16;

// Copied out with memcpy because a chunk may start at any, also unaligned, offset. The caller
// checks that four bytes are there.
uint32_t bigEndian(const std::string& s, size_t at) {
  uint32_t be;
  std::memcpy(&be, s.data() + at, 4);
  return ntohl(be);
}

bool isChunkType(const std::string& type) {
  for (char c : type)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  return true;
}

// The header's fields are a picture's: a size, and a bit depth that its colour type allows.
std::string headerProblem(const std::string& h) {
  const uint32_t width = bigEndian(h, 0), height = bigEndian(h, 4);
  const int depth = uint8_t(h[8]), colour = uint8_t(h[9]);
  if (width == 0 || height == 0 || width > kWidestSide || height > kWidestSide)
    return "its size " + std::to_string(width) + " x " + std::to_string(height) + " is no picture's";
  // Palette pictures (3) stop at 8 bits, and the true-colour and alpha types (2, 4, 6) take only 8
  // or 16. So colour 3 with depth 16 is refused, while colour 0 with depth 16 passes.
  const bool depthFits = colour == 0   ? (depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16)
                         : colour == 3 ? (depth == 1 || depth == 2 || depth == 4 || depth == 8)
                         : (colour == 2 || colour == 4 || colour == 6) && (depth == 8 || depth == 16);
  if (!depthFits) return "its header names no known pixel format";
  if (h[10] != 0 || h[11] != 0 || uint8_t(h[12]) > 1) return "its header names an unknown compression, filter or interlace";
  return "";
}

// The text of an uncompressed iTXt body under `keyword`: keyword, NUL, compression flag and
// method, language tag, NUL, translated keyword, NUL, text. Nothing when the body is another's.
std::optional<std::string> lookText(const std::string& body, const std::string& keyword, std::string& error) {
  // The 3 bytes are the NUL, the flag and the method. Another keyword's chunk returns nothing and
  // leaves `error` empty, which is how the caller tells it from a broken one.
  if (body.size() < keyword.size() + 3 || body.compare(0, keyword.size(), keyword) != 0 || body[keyword.size()] != '\0')
    return std::nullopt;
  if (body[keyword.size() + 1] != '\0') {
    error = "its \"" + keyword + "\" text is compressed, as our photos never write it";
    return std::nullopt;
  }
  // For "Kavela look" (11 bytes) the NUL is at 11, flag and method at 12 and 13, and the language
  // tag starts at 14. With both tags empty, the NULs are at 14 and 15 and the text starts at 16.
  size_t language = body.find('\0', keyword.size() + 3);
  size_t translated = language == std::string::npos ? language : body.find('\0', language + 1);
  if (translated == std::string::npos) {
    error = "its \"" + keyword + "\" text chunk is cut short";
    return std::nullopt;
  }
  return body.substr(translated + 1);
}

}  // namespace

std::optional<std::string> readPngText(const std::string& png, const std::string& keyword, std::string& error) {
  if (png.size() < kSignatureSize || png.compare(0, kSignatureSize, kSignature, kSignatureSize) != 0) {
    error = "it is no PNG picture";
    return std::nullopt;
  }
  std::optional<std::string> text;
  bool imageData = false;
  for (size_t at = kSignatureSize, index = 0;; ++index) {
    // A chunk takes 12 bytes besides its body: length, type and CRC. The subtraction cannot wrap,
    // as `at` never passes the end.
    if (png.size() - at < 12) {
      error = "it is cut short (no IEND chunk)";
      return std::nullopt;
    }
    const uint32_t length = bigEndian(png, at);
    const std::string type = png.substr(at + 4, 4);
    // Compared with what is left, not added to `at`, so a huge length cannot overflow the sum.
    if (length > kLongestChunk || length > png.size() - at - 12) {
      error = "it is cut short (a chunk at byte " + std::to_string(at) + " runs past the end)";
      return std::nullopt;
    }
    if (!isChunkType(type)) {
      error = "a chunk at byte " + std::to_string(at) + " has no chunk type";
      return std::nullopt;
    }
    // The CRC covers the type and the body but not the length, hence the start at +4 and the 4
    // extra bytes.
    const uint32_t crc = uint32_t(crc32(0, reinterpret_cast<const Bytef*>(png.data() + at + 4), uInt(length + 4)));
    if (crc != bigEndian(png, at + 8 + length)) {
      error = "its " + type + " chunk at byte " + std::to_string(at) + " is damaged (its CRC does not match)";
      return std::nullopt;
    }
    const std::string body = png.substr(at + 8, length);
    if (index == 0 && (type != "IHDR" || length != 13)) {
      error = "it does not begin with a header chunk (IHDR)";
      return std::nullopt;
    }
    if (index == 0) {
      // This also empties `error` of anything the caller left in it; the iTXt step below takes a
      // non-empty `error` for a failure.
      error = headerProblem(body);
      if (!error.empty()) return std::nullopt;
    }
    if (type == "IDAT") imageData = true;
    // The first chunk with the keyword wins; later ones still have their CRC checked.
    if (type == "iTXt" && !text) {
      text = lookText(body, keyword, error);
      if (!error.empty()) return std::nullopt;
    }
    // Bytes after IEND are not looked at.
    if (type == "IEND") break;
    // The header chunk at 8 with its 13 bytes leads to 8 + 12 + 13 = 33.
    at += 12 + length;
  }
  if (!imageData) {
    error = "it holds no image data (IDAT)";
    return std::nullopt;
  }
  // A whole picture without the keyword gives "", distinct from the nullopt of a damaged one.
  return text.value_or("");
}

}  // namespace kavela
