/*
 * Draws a message in a rounded box centred on its origin. The constructor lays out and measures
 * the text once, and box() and draw() both rely on that size, so a changed text would need
 * measuring again.
 */
#include "platform/notice/Notice.h"

#include <pango/pangocairo.h>

#include <algorithm>

#include "platform/RoundedBox.h"
#include "platform/text/GameFont.h"

namespace kavela {

namespace {
constexpr double kFontSize = 20, kPaddingX = 24, kPaddingY = 14, kRound = 18, kMostWidth = 560;
}  // namespace

Notice::Notice(std::string text) : text_(std::move(text)) {
  name = "notice";
  layout_ = gameFontLayout(kFontSize);
  pango_layout_set_alignment(layout_, PANGO_ALIGN_CENTER);
  // Pango counts PANGO_SCALE units to a pixel; lines wrap at 560 - 2 * 24 = 512 pixels.
  pango_layout_set_width(layout_, static_cast<int>((kMostWidth - 2 * kPaddingX) * PANGO_SCALE));
  pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
  pango_layout_set_spacing(layout_, static_cast<int>(4 * PANGO_SCALE));
  pango_layout_set_text(layout_, text_.data(), static_cast<int>(text_.size()));
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout_, nullptr, &logical);
  // Text 200 pixels wide gets a box 248 wide.
  width_ = std::min(kMostWidth, logical.width + 2 * kPaddingX);
  height_ = logical.height + 2 * kPaddingY;
}

Notice::~Notice() { g_object_unref(layout_); }

// Centred on its origin.
Rect Notice::box() const { return {-width_ / 2, -height_ / 2, width_, height_}; }

void Notice::draw(cairo_t* cr) const {
  Rect r = box();
  roundedBox(cr, r, kRound);
  cairo_set_source_rgba(cr, 0.35, 0.2, 0.3, 0.92);
  // Keeps the path for the stroke, whose line lies half outside box().
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.96, 0.33, 0.62);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout_, nullptr, &logical);
  // The layout is as wide as the most a notice takes; its lines are centred in it.
  double layoutWidth = kMostWidth - 2 * kPaddingX;
  // Starts at -256 however narrow the box is, so the centred lines meet its middle.
  cairo_move_to(cr, -layoutWidth / 2, r.y + kPaddingY - logical.y);
  cairo_set_source_rgb(cr, 1, 0.97, 0.98);
  pango_cairo_update_layout(cr, layout_);
  pango_cairo_show_layout(cr, layout_);
}

}  // namespace kavela
