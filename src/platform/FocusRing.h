#pragma once
#include <utility>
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
// the stage's visible area would reach through hit-testing, and those a strip holds out of
// that area, which it can scroll into view.
std::vector<TapTarget> tapTargets(Stage& stage);
// A touch-begin and touch-end at a point where hit-testing gives the element, as a finger's
// tap would be; false when none does (hidden or covered).
bool tapElement(Stage& stage, DisplayObject& element);

enum class Toward { Up, Down, Left, Right };

// The keyboard's focus among what takes taps: moved forwards and backwards in reading order,
// or to the nearest element in a direction, shown as a ring over the stage that follows the
// element, and tapped on request. The ring shows from the first move until a touch of the
// player's own. An element a strip holds out of view is scrolled into view when focused.
// When what had the focus goes (a panel closed), the focus goes back to the element whose tap
// opened it, once that takes taps again.
class FocusRing {
 public:
  // The ring is drawn as the topmost child of `layer` (on the stage).
  FocusRing(Stage& stage, DisplayObject& layer);
  ~FocusRing();
  FocusRing(const FocusRing&) = delete;
  FocusRing& operator=(const FocusRing&) = delete;

  void next();
  void previous();
  void toward(Toward direction);
  // Taps the focused element; false when nothing is focused or it cannot be tapped now.
  bool tap();
  // Taps another element (a close button the keys stand for) as the ring's own tap.
  bool tap(DisplayObject& element);
  DisplayObject* focused() const { return focused_; }
  // While something covers the stage (the keys' help), the ring stays out of sight.
  void setCovered(bool covered) {
    covered_ = covered;
    follow();
  }
  bool shown() const;

  // Told when the player moves the focus to an element (nullptr: to nothing).
  Signal<DisplayObject*> onMoved;

 private:
  void move(int step);
  // The ring shows where it was, if it was out of sight; true when it had to.
  bool reappear(const std::vector<TapTarget>& targets);
  void focus(DisplayObject* element);
  void follow();
  void touched(DisplayObject* hit);
  void watchReturn();

  Stage& stage_;
  DisplayObject& layer_;
  FocusOutline* outline_;  // nullptr once its layer let it go
  DisplayObject* focused_ = nullptr;
  bool active_ = false;
  bool tapping_ = false;
  bool raising_ = false;
  bool covered_ = false;
  // The element last tapped, and those that stopped taking taps after their tap (their tap
  // opened something), newest last: the focus goes back to one once it takes taps again.
  DisplayObject* tapped_ = nullptr;
  std::vector<std::pair<DisplayObject*, Connection>> openers_;
  void forgetOpener(DisplayObject* element);
  Connection removed_, tick_, touch_, outlineGone_, tappedGone_;
};

}  // namespace kavela
