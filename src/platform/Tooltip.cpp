#include "platform/Tooltip.h"

#include <pango/pangocairo.h>

#include "platform/text/GameFont.h"

namespace kavela {

namespace {
constexpr double kFontSize = 20, kPaddingX = 12, kPaddingY = 7, kRound = 10;
}  // namespace

Tooltip::Tooltip() {
  name = "tooltip";
  PangoContext* context = pango_font_map_create_context(gameFontMap());
  layout_ = pango_layout_new(context);
  g_object_unref(context);
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, kGameFontFamily);
  pango_font_description_set_absolute_size(font, kFontSize * PANGO_SCALE);
  pango_layout_set_font_description(layout_, font);
  pango_font_description_free(font);
}

Tooltip::~Tooltip() { g_object_unref(layout_); }

void Tooltip::setText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  pango_layout_set_text(layout_, text_.data(), static_cast<int>(text_.size()));
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout_, nullptr, &logical);
  width_ = logical.width + 2 * kPaddingX;
  height_ = logical.height + 2 * kPaddingY;
  redraw();
}

void Tooltip::draw(cairo_t* cr) const {
  Rect r = box();
  cairo_new_sub_path(cr);
  cairo_arc(cr, r.right() - kRound, r.y + kRound, kRound, -G_PI / 2, 0);
  cairo_arc(cr, r.right() - kRound, r.bottom() - kRound, kRound, 0, G_PI / 2);
  cairo_arc(cr, r.x + kRound, r.bottom() - kRound, kRound, G_PI / 2, G_PI);
  cairo_arc(cr, r.x + kRound, r.y + kRound, kRound, G_PI, 3 * G_PI / 2);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.25, 0.11, 0.22);  // the dark plum of the game's words
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.96, 0.33, 0.62);  // the focus ring's pink
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_move_to(cr, kPaddingX, kPaddingY);
  cairo_set_source_rgb(cr, 1, 1, 1);
  pango_cairo_update_layout(cr, layout_);
  pango_cairo_show_layout(cr, layout_);
}

}  // namespace kavela
