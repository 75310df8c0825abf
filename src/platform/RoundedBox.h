#pragma once
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/Matrix.h"

namespace kavela {

// The path of a box with rounded corners (the radius at most half its sides), as the game's
// own drawings outline their boxes: the focus ring, the key list, notices and names.
inline void roundedBox(cairo_t* cr, const Rect& r, double radius) {
  radius = std::min({radius, r.width / 2, r.height / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, r.x + r.width - radius, r.y + radius, radius, -M_PI / 2, 0);
  cairo_arc(cr, r.x + r.width - radius, r.y + r.height - radius, radius, 0, M_PI / 2);
  cairo_arc(cr, r.x + radius, r.y + r.height - radius, radius, M_PI / 2, M_PI);
  cairo_arc(cr, r.x + radius, r.y + radius, radius, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

}  // namespace kavela
