#include "platform/photos/PngFile.h"

#include <cairo.h>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace kavela {
namespace {

struct Output {
  int fd;
  int error = 0;
};

cairo_status_t writeChunk(void* closure, const unsigned char* data, unsigned int length) {
  auto& output = *static_cast<Output*>(closure);
  while (length > 0) {
    ssize_t written = ::write(output.fd, data, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      output.error = written < 0 ? errno : ENOSPC;
      return CAIRO_STATUS_WRITE_ERROR;
    }
    data += written;
    length -= unsigned(written);
  }
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool writePng(int fd, Bitmap& picture, std::string& error) {
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() != size_t(picture.width) * size_t(picture.height)) {
    error = "the picture is empty or its pixels do not match its size";
    return false;
  }
  // Bitmap rows are Cairo's ARGB32 rows: 4 bytes a pixel, no padding.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(picture.pixels.data()), CAIRO_FORMAT_ARGB32, picture.width,
      picture.height, picture.width * 4);
  Output output{fd};
  cairo_status_t status = cairo_surface_status(surface);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png_stream(surface, writeChunk, &output);
  cairo_surface_destroy(surface);
  if (status == CAIRO_STATUS_SUCCESS) return true;
  error = std::string("cannot write the PNG: ") +
          (output.error ? std::strerror(output.error) : cairo_status_to_string(status));
  return false;
}

}  // namespace kavela
