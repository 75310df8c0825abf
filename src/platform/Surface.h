#pragma once
#include <cstddef>
#include <cstdint>

typedef struct _cairo_surface cairo_surface_t;

namespace kavela {

// Pixels in memory with one owner: a Cairo image surface of premultiplied ARGB32, freed when
// its owner goes. It moves and is never copied; an empty one holds no pixels.
class Surface {
 public:
  Surface() = default;
  // A new surface of this size, every pixel transparent.
  Surface(int width, int height);
  // Takes over a surface made elsewhere (Cairo, librsvg); nullptr makes an empty one.
  static Surface adopt(cairo_surface_t* surface);
  ~Surface();
  Surface(Surface&& other) noexcept { take(other); }
  Surface& operator=(Surface&& other) noexcept;
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  explicit operator bool() const { return surface_ != nullptr; }
  cairo_surface_t* get() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }
  int stride() const { return stride_; }  // bytes from one row to the next
  unsigned char* data() const { return data_; }
  uint32_t* row(int y) const { return reinterpret_cast<uint32_t*>(data_ + static_cast<size_t>(y) * stride_); }
  size_t bytes() const { return static_cast<size_t>(width()) * height() * 4; }
  // Tells Cairo the pixels were written directly.
  void markDirty() const;

 private:
  void take(Surface& other);
  void measure();

  cairo_surface_t* surface_ = nullptr;
  // An image surface never changes its size or moves its pixels: kept at hand, for the
  // renderer's walk over every layer of every frame.
  int width_ = 0, height_ = 0, stride_ = 0;
  unsigned char* data_ = nullptr;
};

}  // namespace kavela
