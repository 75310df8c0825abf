/*
 * Composes the key list once, in the constructor, and has Pango measure it; that size fixes the
 * box which draw() fills, outlines and writes into. The text never changes afterwards, so a switch
 * of language needs a new KeyHelp.
 */
#include "platform/KeyHelp.h"

#include <pango/pangocairo.h>

#include "platform/text/ArtWords.h"
#include "platform/RoundedBox.h"
#include "platform/text/GameFont.h"

namespace kavela {

namespace {
constexpr double kFontSize = 22, kPadding = 22, kRound = 20;
}  // namespace

KeyHelp::KeyHelp()
    : text_(tr("Tab / Shift+Tab　じゅんばんに えらぶ\n"
               "やじるし　となりを えらぶ\n"
               "Enter / スペース　タップ\n"
               "Esc　とじる\n"
               "ホイール　リストを うごかす\n"
               "Ctrl+Z　もとにもどす\n"
               "Ctrl+Shift+Z / Ctrl+Y　やりなおす\n"
               "しゃしんをドロップ　そのコーデに\n"
               "Ctrl+O　しゃしんの フォルダを ひらく\n"
               "コメント：Shift+やじるし・Ctrl+A / C / X / V\n"
               "F11 / Alt+Enter　フルスクリーン\n"
               "Ctrl+Q　おわる\n"
               "F6　よこの パネルへ / ステージへ\n"
               "F1　このヘルプ")) {
  // Read only at construction: a controller connected while the help is open appears the next time
  // it is made.
  if (padConnected_)
    text_ += tr("\nパッド：十字キー / スティック　えらぶ\n"
                "A　タップ　B　とじる\n"
                "X　もとにもどす　Y　やりなおす\n"
                "LB / RB　じゅんばんに\n"
                "Back　このヘルプ　Start　フルスクリーン");
  name = "keyHelp";
  layout_ = gameFontLayout(kFontSize);
  pango_layout_set_spacing(layout_, static_cast<int>(6 * PANGO_SCALE));
  // Pango takes the length in bytes of UTF-8, not in characters.
  pango_layout_set_text(layout_, text_.data(), static_cast<int>(text_.size()));
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout_, nullptr, &logical);
  // Padding counts on both sides: text 400 pixels wide gives a box of 444.
  width_ = logical.width + 2 * kPadding;
  height_ = logical.height + 2 * kPadding;
}

KeyHelp::~KeyHelp() { g_object_unref(layout_); }

// Centred on its origin.
Rect KeyHelp::box() const { return {-width_ / 2, -height_ / 2, width_, height_}; }

void KeyHelp::draw(cairo_t* cr) const {
  Rect r = box();
  roundedBox(cr, r, kRound);
  cairo_set_source_rgba(cr, 1, 0.97, 0.98, 0.94);
  // The path is kept, so the outline below follows the same rounded shape.
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.96, 0.33, 0.62);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_move_to(cr, r.x + kPadding, r.y + kPadding);
  cairo_set_source_rgb(cr, 0.35, 0.2, 0.3);
  // Matches the layout to this context's transformation and font options before it is shown.
  pango_cairo_update_layout(cr, layout_);
  pango_cairo_show_layout(cr, layout_);
}

}  // namespace kavela
