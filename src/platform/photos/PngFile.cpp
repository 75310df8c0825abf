#include "platform/photos/PngFile.h"

#include <arpa/inet.h>
#include <cairo.h>
#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "platform/store/FileCalls.h"

namespace kavela {
namespace {

constexpr size_t kSignature = 8;
constexpr size_t kHeaderChunk = 8 + 13 + 4;  // length, type, IHDR's 13 bytes, CRC

cairo_status_t collect(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void appendBigEndian(std::string& out, uint32_t v) {
  uint32_t be = htonl(v);
  out.append(reinterpret_cast<const char*>(&be), 4);
}

// An uncompressed international text chunk: keyword, NUL, no compression, no language tag
// and no translated keyword, then the UTF-8 text.
std::string textChunk(const std::string& keyword, const std::string& text) {
  std::string body = "iTXt" + keyword + std::string("\0\0\0\0\0", 5) + text;
  std::string chunk;
  appendBigEndian(chunk, uint32_t(body.size() - 4));
  chunk += body;
  appendBigEndian(chunk, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
  return chunk;
}

bool writeAll(int fd, const std::string& bytes, std::string& error) {
  const char* data = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t written = fileCalls().write(fd, data, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      error = std::string("cannot write the PNG: ") + std::strerror(written < 0 ? errno : ENOSPC);
      return false;
    }
    data += written;
    left -= size_t(written);
  }
  return true;
}

}  // namespace

std::string encodePng(Bitmap& picture, const std::string& look, std::string& error) {
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() != size_t(picture.width) * size_t(picture.height)) {
    error = "the picture is empty or its pixels do not match its size";
    return {};
  }
  // Bitmap rows are Cairo's ARGB32 rows: 4 bytes a pixel, no padding.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(picture.pixels.data()), CAIRO_FORMAT_ARGB32, picture.width,
      picture.height, picture.width * 4);
  std::string png;
  cairo_status_t status = cairo_surface_status(surface);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png_stream(surface, collect, &png);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS || png.size() < kSignature + kHeaderChunk) {
    error = std::string("cannot encode the PNG: ") + cairo_status_to_string(status);
    return {};
  }
  // The text goes right after the header chunk, where every reader looks for it.
  if (!look.empty()) png.insert(kSignature + kHeaderChunk, textChunk(kLookKeyword, look));
  return png;
}

bool writePng(int fd, Bitmap& picture, const std::string& look, std::string& error) {
  std::string png = encodePng(picture, look, error);
  return !png.empty() && writeAll(fd, png, error);
}

}  // namespace kavela
