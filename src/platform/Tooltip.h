#pragma once
#include <string>

#include "platform/Overlay.h"

typedef struct _PangoLayout PangoLayout;

namespace kavela {

// A name shown beside what it names: white words on a dark label, in the game's rounded
// font. An overlay: never in a photo.
class Tooltip : public Overlay {
 public:
  Tooltip();
  ~Tooltip() override;
  std::string kind() const override { return "Tooltip"; }

  // The words, after the mark of colour variant `mark` (1 to 5: circle, triangle, square,
  // diamond, star, as the variant chooser draws them; 0 for none).
  void setText(const std::string& text, int mark = 0);
  int mark() const { return mark_; }
  const std::string& text() const { return text_; }
  double width() const { return width_; }
  double height() const { return height_; }

 protected:
  // From its origin, the label's top-left corner.
  Rect box() const override { return {0, 0, width_, height_}; }
  void draw(cairo_t* cr) const override;

 private:
  void drawMark(cairo_t* cr, double x, double y, double r) const;

  std::string text_;
  int mark_ = 0;
  PangoLayout* layout_ = nullptr;
  double width_ = 0, height_ = 0;
};

}  // namespace kavela
