#pragma once
#include "platform/Matrix.h"

namespace kavela {

class DisplayObject;
class Stage;

// An element that scrolls by moving itself, as a strip the player drags does. The mouse wheel
// and the focus ring move it through its own movement, within its own bounds.
class Scrolls {
 public:
  virtual ~Scrolls() = default;
  // Moves by `dy` stage pixels (positive: down, bringing what lies above into view).
  virtual void scrollBy(double dy) = 0;
  // Moves as little as brings the stage box into the stage's view, as far as it can go.
  virtual void scrollToShow(const Rect& stageBox) = 0;
};

// The scrolling element that holds `element` (or is it), or nullptr.
Scrolls* scrollerOf(DisplayObject& element);

// The wheel (or a touchpad's two-finger scroll) turned `notches` over a stage point: the
// strip under it moves, a notch's worth per notch (positive: turned away from the player,
// bringing what lies above into view). False when nothing there scrolls.
bool wheelAt(Stage& stage, Point p, double notches);

}  // namespace kavela
