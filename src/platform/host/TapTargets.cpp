/*
 * Climbs from the hit element through its parents until one has a tap or touch-begin handler.
 */
#include "platform/host/TapTargets.h"

#include "platform/Stage.h"

namespace kavela {

bool takesTapsAt(Stage& stage, Point p) {
  for (DisplayObject* d = stage.hitTest(p); d; d = d->parent())
    if (!d->onTap.empty() || !d->onTouchBegin.empty()) return true;
  return false;
}

}  // namespace kavela
