#include "platform/Surface.h"

#include <cairo.h>

#include <stdexcept>

namespace kavela {

Surface::Surface(int width, int height) : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface_);
    throw std::runtime_error("out of memory for a picture of " + std::to_string(width) + " x " + std::to_string(height));
  }
}

Surface Surface::adopt(cairo_surface_t* surface) {
  Surface s;
  s.surface_ = surface;
  return s;
}

Surface::~Surface() {
  if (surface_) cairo_surface_destroy(surface_);
}

Surface& Surface::operator=(Surface&& other) noexcept {
  if (this != &other) {
    if (surface_) cairo_surface_destroy(surface_);
    surface_ = other.surface_;
    other.surface_ = nullptr;
  }
  return *this;
}

int Surface::width() const { return surface_ ? cairo_image_surface_get_width(surface_) : 0; }
int Surface::height() const { return surface_ ? cairo_image_surface_get_height(surface_) : 0; }
int Surface::stride() const { return surface_ ? cairo_image_surface_get_stride(surface_) : 0; }
unsigned char* Surface::data() const { return surface_ ? cairo_image_surface_get_data(surface_) : nullptr; }

void Surface::markDirty() const {
  if (surface_) cairo_surface_mark_dirty(surface_);
}

}  // namespace kavela
