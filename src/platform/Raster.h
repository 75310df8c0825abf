#pragma once
#include "platform/Surface.h"

namespace kavela {

// A drawing rasterised at one scale: its pixels, and where its top-left pixel lies in the
// drawing's own coordinates.
struct Raster {
  Surface surface;
  double originX = 0, originY = 0;  // local units
  double scale = 1;
  int width() const { return surface.width(); }
  int height() const { return surface.height(); }
  size_t bytes() const { return surface.bytes(); }
};

}  // namespace kavela
