/*
 * Draws the raster only when asked for and keeps it until the version or the scale changes, so
 * that one version number stands for one set of pixels.
 */
#include "platform/SelfDrawn.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace kavela {

const Raster* SelfDrawn::ownRaster(double scale) {
  if (drawsNothing() || scale <= 0) return nullptr;
  if (drawn_ != version_ || raster_.scale != scale || !raster_.surface) {
    if (drawn_ == version_) {  // the same look at another scale: still new pixels
      ++version_;
      markChanged();
    }
    Rect box = this->box();
    // A box 10.2 wide at scale 2 gets 21 pixels; an empty one still gets 1.
    int w = std::max(1, static_cast<int>(std::ceil(box.width * scale)));
    int h = std::max(1, static_cast<int>(std::ceil(box.height * scale)));
    raster_.surface = Surface(w, h);
    raster_.scale = scale;
    raster_.originX = box.x;
    raster_.originY = box.y;
    cairo_t* cr = cairo_create(raster_.surface.get());
    cairo_scale(cr, scale, scale);
    // Puts the box's top-left corner at pixel (0, 0).
    cairo_translate(cr, -box.x, -box.y);
    draw(cr);
    cairo_destroy(cr);
    raster_.surface.markDirty();
    drawn_ = version_;
  }
  return &raster_;
}

}  // namespace kavela
