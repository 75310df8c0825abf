/*
 * Finds a tappable stage point by hit-testing samples of the element's box until one lands on it.
 */
#include "platform/TapPoint.h"

#include "platform/DisplayObject.h"
#include "platform/Stage.h"

namespace kavela {

std::optional<Point> tapPointOf(Stage& stage, DisplayObject& element, std::optional<Rect> within) {
  if (!element.onStage() || !element.parent()) return std::nullopt;
  Rect box = element.parent()->stageMatrix().mapRect(element.bounds());
  if (within) box = box.intersected(*within);
  if (box.empty()) return std::nullopt;
  // Grid sizes run 1, 5, 9 up to 33, sampled at cell centres: with n = 5, a box 100 wide starting
  // at 0 is tried at x = 10, 30, 50, 70 and 90.
  for (int n = 1; n <= 33; n += 4)
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        Point p{box.x + box.width * (i + 0.5) / n, box.y + box.height * (j + 0.5) / n};
        DisplayObject* hit = stage.hitTest(p);
        if (hit && element.contains(*hit)) return p;
      }
  return std::nullopt;
}

}  // namespace kavela
