/*
 * Owns one Cairo image surface and hands it from object to object without copying pixels. Creating
 * and adopting both end in measure(), which caches size, stride and pixel address. take() moves
 * these along with the pointer and empties the source, so its destructor frees nothing.
 */
#include "platform/Surface.h"

#include <cairo.h>

#include <stdexcept>

namespace kavela {

Surface::Surface(int width, int height) : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
    // Cairo reports failure through a non-null error surface, and the destructor does not run when
    // this constructor throws, so it is released here.
    cairo_surface_destroy(surface_);
    throw std::runtime_error("out of memory for a picture of " + std::to_string(width) + " x " + std::to_string(height));
  }
  measure();
}

Surface Surface::adopt(cairo_surface_t* surface) {
  Surface s;
  s.surface_ = surface;
  s.measure();
  return s;
}

Surface::~Surface() {
  if (surface_) cairo_surface_destroy(surface_);
}

Surface& Surface::operator=(Surface&& other) noexcept {
  // Self-assignment would otherwise free the surface and leave the object empty.
  if (this != &other) {
    if (surface_) cairo_surface_destroy(surface_);
    take(other);
  }
  return *this;
}

void Surface::take(Surface& other) {
  surface_ = other.surface_;
  width_ = other.width_;
  height_ = other.height_;
  stride_ = other.stride_;
  data_ = other.data_;
  other.surface_ = nullptr;
  other.width_ = other.height_ = other.stride_ = 0;
  other.data_ = nullptr;
}

void Surface::measure() {
  if (!surface_) return;
  width_ = cairo_image_surface_get_width(surface_);
  height_ = cairo_image_surface_get_height(surface_);
  stride_ = cairo_image_surface_get_stride(surface_);
  data_ = cairo_image_surface_get_data(surface_);
}

void Surface::markDirty() const {
  if (surface_) cairo_surface_mark_dirty(surface_);
}

}  // namespace kavela
