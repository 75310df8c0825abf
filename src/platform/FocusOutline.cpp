#include "platform/FocusOutline.h"

#include <cairo.h>

#include "platform/RoundedBox.h"

namespace kavela {

namespace {
constexpr double kGap = 5;    // between the box and the ring
constexpr double kLine = 5;   // the ring's width
constexpr double kRound = 16; // the corners' radius
}  // namespace

void FocusOutline::surround(const Rect& box) {
  if (box.x == around_.x && box.y == around_.y && box.width == around_.width && box.height == around_.height) return;
  around_ = box;
  redraw();
}

Rect FocusOutline::box() const {
  double out = kGap + kLine + 1;
  return {around_.x - out, around_.y - out, around_.width + 2 * out, around_.height + 2 * out};
}

// A white halo under a pink line, so the ring reads on pink and on white art alike.
void FocusOutline::draw(cairo_t* cr) const {
  Rect ring{around_.x - kGap - kLine / 2, around_.y - kGap - kLine / 2, around_.width + 2 * kGap + kLine,
            around_.height + 2 * kGap + kLine};
  roundedBox(cr, ring, kRound);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
  cairo_set_line_width(cr, kLine + 3);
  cairo_stroke_preserve(cr);
  cairo_set_source_rgb(cr, 0.96, 0.33, 0.62);
  cairo_set_line_width(cr, kLine);
  cairo_stroke(cr);
}

}  // namespace kavela
