#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kavela {

// A picture in memory: premultiplied ARGB32 pixels (Cairo's format), rows of `width` pixels.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  Bitmap() = default;
  Bitmap(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(size_t(w) * h, fill) {}
  uint32_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

}  // namespace kavela
