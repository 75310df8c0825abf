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

  void setText(const std::string& text);
  const std::string& text() const { return text_; }
  double width() const { return width_; }
  double height() const { return height_; }

 protected:
  // From its origin, the label's top-left corner.
  Rect box() const override { return {0, 0, width_, height_}; }
  void draw(cairo_t* cr) const override;

 private:
  std::string text_;
  PangoLayout* layout_ = nullptr;
  double width_ = 0, height_ = 0;
};

}  // namespace kavela
