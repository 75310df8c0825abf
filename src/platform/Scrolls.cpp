/*
 * Finds the nearest scrolling element at or above the interactive element under the point and
 * moves it by 80 stage pixels a notch.
 */
#include "platform/Scrolls.h"

#include "platform/Stage.h"

namespace kavela {

namespace {
constexpr double kNotch = 80;  // stage pixels a wheel's notch scrolls
}

Scrolls* scrollerOf(DisplayObject& element) {
  for (DisplayObject* d = &element; d; d = d->parent())
    if (auto* scrolls = dynamic_cast<Scrolls*>(d)) return scrolls;
  return nullptr;
}

bool wheelAt(Stage& stage, Point p, double notches) {
  DisplayObject* hit = stage.hitTest(p);
  Scrolls* scrolls = hit ? scrollerOf(*hit) : nullptr;
  // A zero turn reports false even over a strip.
  if (!scrolls || notches == 0) return false;
  scrolls->scrollBy(notches * kNotch);
  return true;
}

}  // namespace kavela
