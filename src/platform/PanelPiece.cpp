/*
 * Paints one panel control with cairo and pango from a few stored fields, and answers where it can
 * be touched. Setters store a field and call redraw(), most of them only when the value really
 * changes; draw() later reads the fields and picks its path by form. Plate, icon, words and the
 * slider's or switch's own part are laid over one another in that order. The slider's drawing,
 * valueAt() and pointOf() share the geometry of track(), so the knob sits where a touch picks its
 * value.
 */
#include "platform/PanelPiece.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "platform/text/GameFont.h"

namespace kavela {

namespace {
// The art kit's colours: cream plates, a lavender-grey edge, the plum ink of the words (a tone
// deeper than the art's, so the panel's small words stand 4.5:1 off every pastel plate).
constexpr uint32_t kEdge = 0xffa8adc7, kInk = 0xff593d4e, kPink = 0xffff8fb1, kMint = 0xff8fd8c0;
// The plate's corner radius; the seam lies 4 px further in and so uses 10, which keeps the two
// curves parallel.
constexpr double kRound = 14;

// The extra alpha multiplies the colour's own: 0xffffffff with 0.35 paints white at 0.35.
void source(cairo_t* cr, uint32_t argb, double alpha = 1) {
  cairo_set_source_rgba(cr, (argb >> 16 & 255) / 255.0, (argb >> 8 & 255) / 255.0, (argb & 255) / 255.0,
                        (argb >> 24 & 255) / 255.0 * alpha);
}

// A darker tone of a colour, as the art's outlines are.
uint32_t darker(uint32_t argb, double by) {
  // Each channel is scaled and cut to a whole number before it is shifted back, so with `by` from
  // 0 to 1 nothing spills into the next channel: 211 darkened by 0.25 gives 158. Alpha is kept.
  auto c = [&](int shift) { return static_cast<uint32_t>((argb >> shift & 255) * (1 - by)) << shift; };
  return (argb & 0xff000000) | c(16) | c(8) | c(0);
}

// Only lays the path; the caller fills or strokes it. The radius is held to half the shorter side,
// so passing h / 2 gives a pill and a small box never gets overlapping corners.
void roundedBox(cairo_t* cr, double x, double y, double w, double h, double r) {
  r = std::min({r, w / 2, h / 2});
  // Keeps cairo from drawing a line from an earlier current point to the first arc.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void arrow(cairo_t* cr, double cx, double cy, double s, bool forward) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Redo is the undo arrow mirrored about its centre; the restore at the end undoes the flip for
  // later drawing.
  if (forward) cairo_scale(cr, -1, 1);
  cairo_set_line_width(cr, 0.16 * s);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Angles grow clockwise on screen: the arc leaves from under the arrow head on the left, passes
  // over the top and the right, and stops just past the bottom.
  cairo_arc(cr, 0.05 * s, 0.1 * s, 0.38 * s, -M_PI * 0.95, M_PI * 0.55);
  cairo_stroke(cr);
  cairo_move_to(cr, -0.55 * s, -0.3 * s);
  cairo_line_to(cr, -0.3 * s, 0.15 * s);
  cairo_line_to(cr, -0.05 * s, -0.25 * s);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

void die(cairo_t* cr, double cx, double cy, double s) {
  roundedBox(cr, cx - 0.45 * s, cy - 0.45 * s, 0.9 * s, 0.9 * s, 0.2 * s);
  // The white is set inside a save so that the caller's ink is back for the outline and pips. The
  // path is not part of the saved state, so it is still there to stroke.
  cairo_save(cr);
  source(cr, 0xffffffff);
  cairo_fill_preserve(cr);
  cairo_restore(cr);
  cairo_set_line_width(cr, 0.08 * s);
  cairo_stroke(cr);
  const double pips[5][2] = {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}};
  for (const auto& p : pips) {
    cairo_arc(cr, cx + p[0] * 0.22 * s, cy + p[1] * 0.22 * s, 0.08 * s, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

// An open lock has its shackle raised by 0.14 s and shifted right by 0.18 s. Its left leg still
// reaches into the body, whose top is at -0.05 s, while the right one ends free at -0.09 s.
void lock(cairo_t* cr, double cx, double cy, double s, bool shut) {
  cairo_set_line_width(cr, 0.11 * s);
  double lift = shut ? 0 : 0.14 * s;
  cairo_arc(cr, cx + (shut ? 0 : 0.18 * s), cy - 0.1 * s - lift, 0.22 * s, M_PI, 2 * M_PI);
  cairo_line_to(cr, cx + (shut ? 0.22 : 0.4) * s, cy + 0.05 * s - (shut ? 0 : lift));
  cairo_move_to(cr, cx - (shut ? 0.22 : 0.04) * s, cy - 0.1 * s - lift);
  cairo_line_to(cr, cx - (shut ? 0.22 : 0.04) * s, cy + 0.05 * s - (shut ? 0 : lift * 0.2));
  cairo_stroke(cr);
  roundedBox(cr, cx - 0.34 * s, cy - 0.05 * s, 0.68 * s, 0.5 * s, 0.1 * s);
  cairo_fill(cr);
}

void folder(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx - 0.45 * s, cy - 0.3 * s);
  cairo_line_to(cr, cx - 0.12 * s, cy - 0.3 * s);
  cairo_line_to(cr, cx - 0.02 * s, cy - 0.18 * s);
  cairo_line_to(cr, cx + 0.45 * s, cy - 0.18 * s);
  cairo_line_to(cr, cx + 0.45 * s, cy + 0.32 * s);
  cairo_line_to(cr, cx - 0.45 * s, cy + 0.32 * s);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void bars(cairo_t* cr, double cx, double cy, double s) {
  cairo_set_line_width(cr, 0.12 * s);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = -1; i <= 1; ++i) {
    cairo_move_to(cr, cx - 0.35 * s, cy + i * 0.25 * s);
    cairo_line_to(cr, cx + 0.35 * s, cy + i * 0.25 * s);
  }
  cairo_stroke(cr);
}

// The icons take the current source as their colour (the die's face alone is white), so the ink
// must be set before the call. Shapes scale with s about the centre.
void drawIcon(cairo_t* cr, PanelPiece::Icon icon, double cx, double cy, double s) {
  using Icon = PanelPiece::Icon;
  switch (icon) {
    case Icon::Undo: return arrow(cr, cx, cy, s, false);
    case Icon::Redo: return arrow(cr, cx, cy, s, true);
    case Icon::Die: return die(cr, cx, cy, s);
    case Icon::LockShut: return lock(cr, cx, cy, s, true);
    case Icon::LockOpen: return lock(cr, cx, cy, s, false);
    case Icon::Folder: return folder(cr, cx, cy, s);
    case Icon::Panel: return bars(cr, cx, cy, s);
    default: return;
  }
}
}  // namespace

PanelPiece::PanelPiece(Form form, std::string name, double width, double height, uint32_t colour)
    : form_(form), width_(width), height_(height), colour_(colour) {
  // The parameter hides the inherited field of the same name, hence this->.
  this->name = std::move(name);
}

void PanelPiece::setText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  redraw();
}

void PanelPiece::setWordsSize(double size) {
  if (size == wordsSize_) return;
  wordsSize_ = size;
  redraw();
}

void PanelPiece::setIcon(Icon icon) {
  if (icon == icon_) return;
  icon_ = icon;
  redraw();
}

void PanelPiece::setDimmed(bool dimmed) {
  if (dimmed == dimmed_) return;
  dimmed_ = dimmed;
  redraw();
}

void PanelPiece::setLabel(const std::string& label) {
  if (label == label_) return;
  label_ = label;
  redraw();
}

void PanelPiece::setOn(bool on) {
  if (on == on_) return;
  on_ = on;
  redraw();
}

void PanelPiece::setValue(int value) {
  // Clamped before the comparison, so 130 on a slider already at 100 causes no redraw.
  value = std::clamp(value, 0, 100);
  if (value == value_) return;
  value_ = value;
  redraw();
}

// Pictures are not compared with the one held: each call redraws.
void PanelPiece::setPicture(Bitmap picture) {
  picture_ = std::move(picture);
  redraw();
}

void PanelPiece::setMarked(bool marked) {
  if (marked == marked_) return;
  marked_ = marked;
  redraw();
}

// Backdrops and headings refuse every point, so a hit-test goes on to what lies behind them. The
// right and bottom edges are outside the box.
bool PanelPiece::hitsLocal(Point local) const {
  if (form_ == Form::Backdrop || form_ == Form::Heading) return false;
  return local.x >= 0 && local.y >= 0 && local.x < width_ && local.y < height_;
}

// The slider's track, in its own coordinates: below its words.
Rect PanelPiece::track() const { return {18, height_ * 0.62, width_ - 36, 0}; }

// Only x counts. A piece 236 wide has a track from 18 to 218, so x = 118 gives 50, and points
// beyond either end give 0 or 100. The piece must be wider than 36 for the track to have a length.
int PanelPiece::valueAt(Point local) const {
  Rect t = track();
  return std::clamp(static_cast<int>(std::lround((local.x - t.x) / t.width * 100)), 0, 100);
}

// The inverse of valueAt(): on that same piece 50 lies at x = 118.
Point PanelPiece::pointOf(int value) const {
  Rect t = track();
  return {t.x + t.width * std::clamp(value, 0, 100) / 100.0, t.y};
}

void PanelPiece::drawPlate(cairo_t* cr) const {
  if (form_ == Form::Backdrop) {
    roundedBox(cr, 3, 3, width_ - 6, height_ - 6, 28);
    source(cr, colour_);
    cairo_fill_preserve(cr);
    source(cr, kEdge);
    cairo_set_line_width(cr, 2.5);
    // Round caps add half the line width to both ends, so each 1 px dash becomes a dot about 3.5
    // px long.
    const double dots[] = {1, 7};
    cairo_set_dash(cr, dots, 2, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // The dash belongs to the context and would otherwise carry over to later strokes.
    cairo_set_dash(cr, nullptr, 0, 0);
    return;
  }
  // A soft shadow, the plate, and a dotted white seam inside, as the tool bar's buttons have.
  roundedBox(cr, 1, 3, width_ - 2, height_ - 3, kRound);
  // The shadow's box ends 3 px below the plate's, and that strip is what stays visible.
  source(cr, darker(colour_, 0.3), 0.35);
  cairo_fill(cr);
  // The 1 px inset leaves room for the outer half of the 2 px outline.
  roundedBox(cr, 1, 1, width_ - 2, height_ - 4, kRound);
  source(cr, colour_);
  cairo_fill_preserve(cr);
  source(cr, darker(colour_, 0.25));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  roundedBox(cr, 5, 5, width_ - 10, height_ - 12, kRound - 4);
  source(cr, 0xffffffff, 0.7);
  cairo_set_line_width(cr, 1.5);
  const double dots[] = {2, 5};
  cairo_set_dash(cr, dots, 2, 0);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
}

void PanelPiece::drawWords(cairo_t* cr, double x, double y, double width, double size, bool centred) const {
  // Also covers an icon standing alone, for which draw() passes a negative width.
  if (text_.empty()) return;
  PangoContext* context = pango_font_map_create_context(gameFontMap());
  PangoLayout* layout = pango_layout_new(context);
  // The layout holds its own reference to the context.
  g_object_unref(context);
  // Fits the layout to the context's transform and font options before it is measured.
  pango_cairo_update_layout(cr, layout);
  pango_layout_set_text(layout, text_.data(), static_cast<int>(text_.size()));
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, kGameFontFamily);
  pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
  // With a width set, words too long for it end in an ellipsis instead of wrapping.
  pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
  pango_layout_set_alignment(layout, centred ? PANGO_ALIGN_CENTER : PANGO_ALIGN_LEFT);
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout, nullptr, &logical);
  // y is the middle of the words: a layout 20 high at y = 22 starts at 12.
  cairo_move_to(cr, x, y - logical.height / 2.0);
  source(cr, kInk);
  pango_cairo_show_layout(cr, layout);
  g_object_unref(layout);
}

void PanelPiece::drawSlider(cairo_t* cr) const {
  Rect t = track();
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 8);
  source(cr, 0xffffffff);
  cairo_move_to(cr, t.x, t.y);
  cairo_line_to(cr, t.right(), t.y);
  cairo_stroke(cr);
  Point knob = pointOf(value_);
  source(cr, kPink);
  cairo_move_to(cr, t.x, t.y);
  cairo_line_to(cr, knob.x, t.y);
  cairo_stroke(cr);
  // The knob reaches 12.5 px with its outline, within the 18 px the track leaves at either end.
  cairo_arc(cr, knob.x, knob.y, 11, 0, 2 * M_PI);
  source(cr, 0xffffffff);
  cairo_fill_preserve(cr);
  source(cr, darker(kPink, 0.2));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void PanelPiece::drawSwitch(cairo_t* cr) const {
  // The pill's 46 px and its 14 px margin make up the 60 that draw() keeps free of words.
  double w = 46, h = 24, x = width_ - w - 14, y = height_ / 2 - h / 2 - 1;
  roundedBox(cr, x, y, w, h, h / 2);
  source(cr, on_ ? kMint : 0xffffffff);
  cairo_fill_preserve(cr);
  source(cr, kEdge);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The knob's centre is 34 px into the pill when on and 12 px when off.
  cairo_arc(cr, on_ ? x + w - h / 2 : x + h / 2, y + h / 2, h / 2 - 3, 0, 2 * M_PI);
  source(cr, on_ ? 0xffffffff : kEdge);
  cairo_fill(cr);
}

void PanelPiece::drawPicture(cairo_t* cr) const {
  roundedBox(cr, 0, 0, width_, height_, 8);
  source(cr, 0xffffffff);
  cairo_fill_preserve(cr);
  // Holds the clip and the scaling to the picture; the border below would otherwise lose its outer
  // half.
  cairo_save(cr);
  cairo_clip(cr);
  if (picture_.width > 0) {
    // The surface borrows the pixels without copying them and is only read from, so picture_ must
    // stay unchanged until the paint is done. Rows are packed, 4 bytes a pixel.
    cairo_surface_t* s = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(picture_.pixels.data())), CAIRO_FORMAT_ARGB32,
        picture_.width, picture_.height, picture_.width * 4);
    // The smaller ratio shows the whole picture: 400 by 400 in a box of 200 by 100 is scaled by
    // 0.25 and centred with 50 px free on either side.
    double fit = std::min(width_ / picture_.width, height_ / picture_.height);
    cairo_translate(cr, (width_ - picture_.width * fit) / 2, (height_ - picture_.height * fit) / 2);
    cairo_scale(cr, fit, fit);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_surface_destroy(s);
  }
  cairo_restore(cr);
  roundedBox(cr, 0, 0, width_, height_, 8);
  source(cr, marked_ ? kEdge : darker(colour_, 0.2));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  if (marked_) {  // a picture without a look: faded, with a cross in a circle
    roundedBox(cr, 0, 0, width_, height_, 8);
    source(cr, 0xffffffff, 0.55);
    cairo_fill(cr);
    double r = std::min(width_, height_) * 0.22;
    cairo_arc(cr, width_ / 2, height_ / 2, r, 0, 2 * M_PI);
    source(cr, kEdge);
    cairo_set_line_width(cr, 4);
    // A new sub-path, so no line joins it to the circle; 0.7 r each way puts the ends of this
    // single diagonal about on the circle.
    cairo_move_to(cr, width_ / 2 - r * 0.7, height_ / 2 + r * 0.7);
    cairo_line_to(cr, width_ / 2 + r * 0.7, height_ / 2 - r * 0.7);
    cairo_stroke(cr);
  }
}

void PanelPiece::draw(cairo_t* cr) const {
  // A dimmed piece is drawn whole into a group and then faded once; fading each shape would let
  // the shadow and plate show through those above. The group must be popped, so no case may return
  // early.
  if (dimmed_) cairo_push_group(cr);
  switch (form_) {
    case Form::Heading:
      drawWords(cr, 4, height_ / 2, width_ - 8, std::min(20.0, height_ * 0.6), false);
      break;
    case Form::Picture:
      drawPicture(cr);
      break;
    default: {
      drawPlate(cr);
      if (form_ == Form::Backdrop) break;
      double left = 12;
      if (icon_ != Icon::None) {
        // With no words' size set, a piece 40 high gets an icon of 26; a words' size of 15 gives
        // 21.
        double s = wordsSize_ > 0 ? wordsSize_ * 1.4 : std::min(height_ - 14, 30.0);
        source(cr, kInk);
        bool alone = text_.empty();
        double cx = alone ? width_ / 2 : 10 + s / 2;
        drawIcon(cr, icon_, cx, form_ == Form::Slider ? height_ * 0.3 : height_ / 2 - 1, s);
        // Words start 4 px after the icon: at s = 26 it spans 10 to 36 and they begin at 40.
        left = alone ? width_ : 14 + s;
      }
      double room = width_ - left - 10 - (form_ == Form::Switch ? 60 : 0);
      // A slider's words and icon sit at 0.3 of the height, clear of the track at 0.62.
      double y = form_ == Form::Slider ? height_ * 0.3 : height_ / 2 - 1;
      bool centred = form_ == Form::Button && icon_ == Icon::None;
      drawWords(cr, left, y, room, wordsSize_ > 0 ? wordsSize_ : std::min(17.0, height_ * 0.42), centred);
      if (form_ == Form::Slider) drawSlider(cr);
      if (form_ == Form::Switch) drawSwitch(cr);
    }
  }
  if (dimmed_) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.4);
  }
}

}  // namespace kavela
