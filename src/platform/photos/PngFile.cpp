/*
 * Encodes a picture to PNG entirely in memory, then writes the bytes to an open file. An encoding
 * that fails therefore writes nothing to the file, while a failed write may leave a part there for
 * the caller to remove.
 */
#include "platform/photos/PngFile.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "platform/photos/PngRows.h"
#include "platform/store/FileCalls.h"

namespace kavela {
namespace {

// write() may take fewer bytes than asked, so the loop goes on from where it stopped, and a call
// interrupted by a signal is repeated.
bool writeAll(int fd, const std::string& bytes, std::string& error) {
  const char* data = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t written = fileCalls().write(fd, data, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A write of 0 bytes sets no errno, so it is reported as a full disk.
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
  // PngRows is handed a bare pointer, so the sizes must agree first.
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() != size_t(picture.width) * size_t(picture.height)) {
    error = "the picture is empty or its pixels do not match its size";
    return {};
  }
  std::string png;
  PngRows rows(picture.width, picture.height, isOpaque(picture.pixels.data(), picture.pixels.size()), look,
               [&png](std::string_view bytes) {
                 png.append(bytes);
                 return true;
               });
  if (!rows.write(picture.pixels.data(), picture.height, picture.width) || !rows.finish()) {
    error = rows.error();
    return {};
  }
  return png;
}

bool writePng(int fd, Bitmap& picture, const std::string& look, std::string& error) {
  std::string png = encodePng(picture, look, error);
  return !png.empty() && writeAll(fd, png, error);
}

}  // namespace kavela
