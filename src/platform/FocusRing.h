#pragma once
#include <vector>

#include "platform/Matrix.h"
#include "platform/Signal.h"

namespace kavela {

class DisplayObject;
class FocusOutline;
class Stage;

// One element that takes taps, and the stage point where a tap reaches it.
struct TapTarget {
  DisplayObject* element;
  Point at;
};

// What takes taps on the stage now, in reading order (top to bottom, then left to right):
// the innermost elements listening to taps or touches that are shown and that a tap inside
// the stage's visible area would reach through hit-testing.
std::vector<TapTarget> tapTargets(Stage& stage);
// A touch-begin and touch-end at a point where hit-testing gives the element, as a finger's
// tap would be; false when none does (hidden or covered).
bool tapElement(Stage& stage, DisplayObject& element);

// The keyboard's focus among what takes taps: moved forwards and backwards in reading order,
// shown as a ring over the stage that follows the element, and tapped on request. The ring
// shows from the first move until a touch of the player's own.
class FocusRing {
 public:
  // The ring is drawn as the topmost child of `layer` (on the stage).
  FocusRing(Stage& stage, DisplayObject& layer);
  ~FocusRing();
  FocusRing(const FocusRing&) = delete;
  FocusRing& operator=(const FocusRing&) = delete;

  void next();
  void previous();
  // Taps the focused element; false when nothing is focused or it cannot be tapped now.
  bool tap();
  DisplayObject* focused() const { return focused_; }
  bool shown() const;

  // Told when the player moves the focus to an element (nullptr: to nothing).
  Signal<DisplayObject*> onMoved;

 private:
  void move(int step);
  void focus(DisplayObject* element);
  void follow();

  Stage& stage_;
  DisplayObject& layer_;
  FocusOutline* outline_;  // nullptr once its layer let it go
  DisplayObject* focused_ = nullptr;
  bool active_ = false;
  bool tapping_ = false;
  bool raising_ = false;
  Connection removed_, tick_, touch_, outlineGone_;
};

}  // namespace kavela
