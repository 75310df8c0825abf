#pragma once
#include "platform/Matrix.h"
#include "platform/Scrolls.h"
#include "wardrobe/WardrobeMenu.h"

namespace kavela {

class Finger;

// A tall item menu that the player drags up and down with one finger. It scrolls only while
// the finger moves it: no inertia, no snapping. Two arrows held still at the top and bottom of
// the screen and a finger hint tell in which directions the strip can still go. Offset 0 is
// the top end, where it opens; `_boundsY` the bottom end. The mouse wheel and the keys'
// focus move it the same way, within the same bounds.
class MenuMove : public WardrobeMenu, public Scrolls {
 public:
  MenuMove(const std::string& symbol, const CategoryInfo& category);

  int offsetLimit() const { return _boundsY; }
  void scrollBy(double dy) override;
  void scrollToShow(const Rect& stageBox) override;

 protected:
  // A touch that dragged the strip is a scroll, not a choice.
  bool tapChooses() const override { return !_draggedInTouch; }

 private:
  void dragOn(const TouchEvent& e);
  void dragOff();
  void settleHints();

  int _objectY;      // the strip's own height as drawn
  int _stageWidth;   // 640
  int _stageHeight;  // 960
  int _boundsY;      // the lowest offset: _stageHeight - _objectY
  Rect _rec;         // the drag bounds, in the parent's coordinates
  Clip& _upArrow;
  Clip& _downArrow;
  Finger& _finger;

  bool _dragging = false;
  int _dragTouch = 0;
  double _offsetAtBegin = 0;
  bool _draggedInTouch = false;
  ListenerGroup _listeners;
};

}  // namespace kavela
