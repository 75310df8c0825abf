/*
 * Paints a short text on a rounded label, after an optional mark. Setting the text measures it and
 * fixes the label's size, and drawing relies on that size and the same Pango layout, kept for the
 * label's life.
 */
#include "platform/Tooltip.h"

#include <pango/pangocairo.h>

#include <cmath>

#include "platform/RoundedBox.h"
#include "platform/text/GameFont.h"

namespace kavela {

namespace {
constexpr double kFontSize = 20, kPaddingX = 12, kPaddingY = 7, kRound = 10;
constexpr double kMarkRadius = 7, kMarkRoom = 24;  // the mark's size, and the room it takes before the words
}  // namespace

Tooltip::Tooltip() {
  name = "tooltip";
  layout_ = gameFontLayout(kFontSize);
}

Tooltip::~Tooltip() { g_object_unref(layout_); }

void Tooltip::setText(const std::string& text, int mark) {
  if (text == text_ && mark == mark_) return;
  text_ = text;
  mark_ = mark;
  // Pango takes the length in bytes, not characters.
  pango_layout_set_text(layout_, text_.data(), static_cast<int>(text_.size()));
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout_, nullptr, &logical);
  // Words 80 wide give a label of 104, or 128 with a mark.
  width_ = logical.width + 2 * kPaddingX + (mark_ ? kMarkRoom : 0);
  height_ = logical.height + 2 * kPaddingY;
  redraw();
}

void Tooltip::draw(cairo_t* cr) const {
  Rect r = box();
  roundedBox(cr, r, kRound);
  cairo_set_source_rgb(cr, 0.25, 0.11, 0.22);  // the dark plum of the game's words
  // Keeps the path, so that the border below strokes the same outline.
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.96, 0.33, 0.62);  // the focus ring's pink
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  // The mark's centre is at x = 19; the words after it start at 36.
  if (mark_) drawMark(cr, kPaddingX + kMarkRadius, r.height / 2, kMarkRadius);
  cairo_move_to(cr, kPaddingX + (mark_ ? kMarkRoom : 0), kPaddingY);
  pango_cairo_update_layout(cr, layout_);
  pango_cairo_show_layout(cr, layout_);
}

// The shapes of tools/art/dressup/chooser.py's mark_d, in white.
void Tooltip::drawMark(cairo_t* cr, double x, double y, double r) const {
  switch (mark_) {
    case 1:
      cairo_arc(cr, x, y, r, 0, 2 * G_PI);
      break;
    case 2:
      cairo_move_to(cr, x, y - 1.15 * r);
      cairo_line_to(cr, x + 1.1 * r, y + 0.8 * r);
      cairo_line_to(cr, x - 1.1 * r, y + 0.8 * r);
      break;
    case 3:
      cairo_rectangle(cr, x - 0.9 * r, y - 0.9 * r, 1.8 * r, 1.8 * r);
      break;
    case 4:
      cairo_move_to(cr, x, y - 1.25 * r);
      cairo_line_to(cr, x + 1.25 * r, y);
      cairo_line_to(cr, x, y + 1.25 * r);
      cairo_line_to(cr, x - 1.25 * r, y);
      break;
    default:
      // Any other mark is a star: ten corners 36 degrees apart, starting at the top, outer and
      // inner by turns. The first line_to acts as a move_to, since the border's stroke left the
      // path empty.
      for (int i = 0; i < 10; ++i) {
        double a = -G_PI / 2 + i * G_PI / 5, d = i % 2 == 0 ? 1.3 * r : 0.55 * r;
        cairo_line_to(cr, x + d * std::cos(a), y + d * std::sin(a));
      }
  }
  cairo_close_path(cr);
  cairo_fill(cr);
}

}  // namespace kavela
