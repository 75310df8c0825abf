#pragma once
#include "platform/Overlay.h"

namespace kavela {

// The focus ring as it shows: a rounded pink outline around a box.
class FocusOutline : public Overlay {
 public:
  FocusOutline() { name = "focusRing"; }
  // Around this box of its parent's coordinates.
  void surround(const Rect& box);
  const Rect& surrounded() const { return around_; }
  std::string kind() const override { return "FocusOutline"; }

 protected:
  Rect box() const override;
  void draw(cairo_t* cr) const override;

 private:
  Rect around_;
};

}  // namespace kavela
