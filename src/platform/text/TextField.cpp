#include "platform/text/TextField.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/text/GameFont.h"
#include "platform/text/Keyboard.h"

namespace kavela {

namespace {
constexpr int kBlinkTicks = 15;  // the caret shows for half a second, then hides for as long

double px(int pangoUnits) { return static_cast<double>(pangoUnits) / PANGO_SCALE; }

// The least change of `scroll` that shows the span at..at+size in a view of `view` over
// content `extent` long.
double keepInView(double scroll, double at, double size, double view, double extent) {
  // In a view of 100 over 150, a caret 2 wide at 120 moves the scroll from 0 to 22, where it just
  // fits. Content shorter than the view gives 0.
  scroll = std::max(std::min(scroll, at), at + size - view);
  return std::max(0.0, std::min(scroll, extent - view));
}
}  // namespace

TextField::TextField(double width, double height) : width_(width), height_(height) {
  context_ = pango_font_map_create_context(gameFontMap());
  pango_context_set_language(context_, pango_language_from_string("ja"));
  // Unhinted outlines and metrics: the same layout in local units at every display scale.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context_, options);
  cairo_font_options_destroy(options);
  layout_ = pango_layout_new(context_);
  tapFocus_ = onTouchBegin.connect([this](const TouchEvent& e) { touchBegan(e); });
}

TextField::~TextField() {
  Keyboard::current().forget(*this);
  g_object_unref(layout_);
  g_object_unref(context_);
}

void TextField::setMaxBytes(size_t most) {
  maxBytes_ = most;
  if (text_.size() > most) setText(text_);
}

// --- looks ---

void TextField::setBoxSize(double width, double height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  changed();
}

void TextField::setFontSize(double size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  changed();
}

void TextField::setColor(Color color) {
  if (color == color_) return;
  color_ = color;
  changed();
}

void TextField::setAlign(Align align) {
  if (align == align_) return;
  align_ = align;
  changed();
}

void TextField::setMultiline(bool multiline) {
  if (multiline == multiline_) return;
  multiline_ = multiline;
  // One line scrolls sideways and several lines scroll down, so an offset from one mode means
  // nothing in the other.
  scrollX_ = scrollY_ = 0;
  changed();
}

// --- focus ---

bool TextField::focused() const { return Keyboard::current().focused() == this; }
void TextField::focus() { Keyboard::current().focus(*this); }
void TextField::unfocus() { Keyboard::current().unfocus(*this); }

void TextField::removedFromStage() { unfocus(); }

void TextField::focusChanged(bool focused) {
  composition_.clear();
  history_.breakRun();
  if (focused)
    blinkTick_ = onTick.connect([this] { blink(); });
  else
    blinkTick_.reset();
  changed();
}

void TextField::blink() {
  // A field its screen hides keeps no focus.
  for (const DisplayObject* n = this; n; n = n->parent())
    if (!n->shown()) {
      unfocus();
      return;
    }
  // Fourteen ticks only count; the fifteenth flips the caret and has the field drawn again.
  if (++blinkTicks_ < kBlinkTicks) return;
  blinkTicks_ = 0;
  // Not done through changed(), which would switch the caret on again each time.
  caretOn_ = !caretOn_;
  ++version_;
  markChanged();
}

void TextField::changed() {
  ++version_;
  markChanged();
  caretOn_ = true;  // the caret stays in sight while the player types or moves it
  blinkTicks_ = 0;
}

void TextField::edited() {
  changed();
  onChange.emit();
}

// --- drawing ---

bool TextField::hitsLocal(Point local) const { return localBounds().contains(local); }

Rect TextField::stageBox() const { return stageMatrix().mapRect(localBounds()); }

const Raster* TextField::ownRaster(double scale) {
  // render() raises each side to at least one pixel, so an empty box has to be turned away here.
  if (width_ <= 0 || height_ <= 0 || scale <= 0) return nullptr;
  if (drawn_ != version_ || raster_.scale != scale || !raster_.surface) {
    if (drawn_ == version_) {  // the same look at another scale: still new pixels
      ++version_;
      markChanged();
    }
    render(scale);
    // Taken after version_ may have been raised above, so the next call at this scale reuses the
    // pixels.
    drawn_ = version_;
  }
  return &raster_;
}

// The text that can show in the box, around the caret: a line is at least a font size high
// and a character at least a fifth of one wide, so nothing past these bounds is ever in view.
void TextField::layOut() {
  const size_t lines = multiline_ ? static_cast<size_t>(height_ / fontSize_) + 2 : 1;
  const size_t perLine = static_cast<size_t>(width_ / (fontSize_ / 5)) + 2;
  laidOut_ = shownSpan(text_, focused() ? caret_ : 0, lines, lines * perLine);
  const size_t caret = caret_ - laidOut_.from;
  std::string shown = text_.substr(laidOut_.from, laidOut_.to - laidOut_.from);
  shown.insert(std::min(caret, shown.size()), composition_);
  pango_layout_set_text(layout_, shown.data(), static_cast<int>(shown.size()));
  PangoAttrList* attrs = pango_attr_list_new();
  if (!composition_.empty()) {
    PangoAttribute* underline = pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
    underline->start_index = static_cast<guint>(caret);
    underline->end_index = static_cast<guint>(caret + composition_.size());
    pango_attr_list_insert(attrs, underline);
  } else if (focused() && selectionEnd() > selectionStart()) {
    // The selection, as far as it is laid out, on a light pink.
    auto inShown = [&](size_t at) { return std::clamp(at, laidOut_.from, laidOut_.to) - laidOut_.from; };
    PangoAttribute* selected = pango_attr_background_new(0xf9 * 257, 0xc8 * 257, 0xde * 257);
    selected->start_index = static_cast<guint>(inShown(selectionStart()));
    selected->end_index = static_cast<guint>(inShown(selectionEnd()));
    pango_attr_list_insert(attrs, selected);
  }
  pango_layout_set_attributes(layout_, attrs);
  pango_attr_list_unref(attrs);

  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, kGameFontFamily);
  pango_font_description_set_absolute_size(font, fontSize_ * PANGO_SCALE);
  pango_layout_set_font_description(layout_, font);
  pango_font_description_free(font);

  double caretWidth = std::max(1.0, fontSize_ / 12);
  pango_layout_set_single_paragraph_mode(layout_, !multiline_);
  // Lines wrap short of the right edge by the caret's width, so the caret always fits.
  pango_layout_set_width(layout_, multiline_ ? static_cast<int>((width_ - caretWidth) * PANGO_SCALE) : -1);
  pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
  pango_layout_set_alignment(layout_, align_ == Align::Center  ? PANGO_ALIGN_CENTER
                                      : align_ == Align::Right ? PANGO_ALIGN_RIGHT
                                                               : PANGO_ALIGN_LEFT);
}

void TextField::render(double scale) {
  int w = std::max(1, static_cast<int>(std::ceil(width_ * scale)));
  int h = std::max(1, static_cast<int>(std::ceil(height_ * scale)));
  if (raster_.width() != w || raster_.height() != h) raster_.surface = Surface(w, h);
  raster_.scale = scale;
  cairo_t* cr = cairo_create(raster_.surface.get());
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_scale(cr, scale, scale);
  pango_cairo_update_context(cr, context_);
  layOut();
  pango_layout_context_changed(layout_);

  PangoRectangle logical, strong;
  pango_layout_get_extents(layout_, nullptr, &logical);
  // The caret of an unfocused field may lie past what was laid out; it is not shown then.
  const size_t caretIndex = std::min(caret_ - laidOut_.from + composition_.size(), laidOut_.to - laidOut_.from + composition_.size());
  pango_layout_get_cursor_pos(layout_, static_cast<int>(caretIndex), &strong, nullptr);
  double lineW = px(logical.width), lineH = px(logical.height);
  double caretX = px(strong.x), caretY = px(strong.y), caretH = px(strong.height);
  double caretW = std::max(1.0, fontSize_ / 12);

  // Where the layout goes in the box: while focused, scrolled as little as keeps the caret in
  // sight; otherwise from its start.
  bool follow = focused();
  double ox = 0, oy = 0;
  if (!multiline_) {
    oy = (height_ - lineH) / 2;
    if (lineW + caretW <= width_) {
      scrollX_ = 0;
      double room = width_ - caretW - lineW;
      ox = (align_ == Align::Center ? room / 2 : align_ == Align::Right ? room : 0) - px(logical.x);
    } else {
      scrollX_ = follow ? keepInView(scrollX_, caretX, caretW, width_, lineW + caretW) : 0;
      ox = -scrollX_;
    }
  } else {
    scrollY_ = follow ? keepInView(scrollY_, caretY, caretH, height_, lineH) : 0;
    oy = -scrollY_;
  }

  drawnX_ = ox;
  drawnY_ = oy;
  cairo_translate(cr, ox, oy);
  cairo_set_source_rgba(cr, color_.r / 255.0, color_.g / 255.0, color_.b / 255.0, color_.a / 255.0);
  pango_cairo_show_layout(cr, layout_);
  if (caretShown()) {
    cairo_rectangle(cr, caretX, caretY, caretW, caretH);
    cairo_fill(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(raster_.surface.get());
}

}  // namespace kavela
