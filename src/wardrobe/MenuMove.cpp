#include "wardrobe/MenuMove.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

#include "platform/DebugLog.h"
#include "platform/Stage.h"
#include "wardrobe/Finger.h"

namespace kavela {

namespace {
// A finger that moves the strip by no more than this between touching and lifting still taps.
constexpr double kTapSlop = 10;

std::unique_ptr<Clip> hiddenArrow(const char* symbol) {
  auto arrow = std::make_unique<Clip>(symbol);
  arrow->visible = false;
  return arrow;
}

// An offset written as a plain number: "-440", "-212.5".
std::string numberText(double v) {
  if (v == 0) return "0";
  char text[32];
  auto end = std::to_chars(text, text + sizeof text, v).ptr;
  return std::string(text, end);
}
}  // namespace

MenuMove::MenuMove(const std::string& symbol, const CategoryInfo& category)
    : WardrobeMenu(symbol, category),
      _objectY(static_cast<int>(height())),
      _stageWidth(Stage::current().stageWidth()),
      _stageHeight(Stage::current().stageHeight()),
      _boundsY(_stageHeight - _objectY),
      _rec{0, 0, 0, static_cast<double>(_boundsY)},
      _upArrow(add(hiddenArrow("MenuUpArrow"))),
      _downArrow(add(hiddenArrow("MenuDownArrow"))),
      _finger(add(std::make_unique<Finger>())) {
  _upArrow.x = _stageWidth / 2.0 - _upArrow.width() / 2;
  _upArrow.y = -(_stageHeight / 2.0) + _upArrow.height() / 2;
  _downArrow.x = _stageWidth / 2.0 - _downArrow.width() / 2;
  _downArrow.y = _stageHeight / 2.0 - _downArrow.height() / 2;
  _finger.visible = true;
  _finger.x = 40;
  _finger.y = 0;
  _listeners.on(onTouchBegin, [this](const TouchEvent& e) { dragOn(e); });
  _listeners.on(onTouchEnd, [this] { dragOff(); });
  _listeners.on(onTick, [this] { settleHints(); });
  tickListenersAnswerOnly();  // the hints follow where a drag or a scroll left the strip
  // A finger lifted off the strip (over the doll, outside the stage) ends the drag too;
  // otherwise the strip would go on following the pointer.
  _listeners.on(Stage::current().onAnyTouchEnd, [this](int touchId) {
    if (_dragging && touchId == _dragTouch) dragOff();
  });
}

void MenuMove::dragOn(const TouchEvent& e) {
  Stage::current().startDrag(*this, e.touchId, _rec);
  _dragging = true;
  _dragTouch = e.touchId;
  _offsetAtBegin = y;
  _draggedInTouch = false;
  _finger.visible = false;
  debugLog("ドラッグオン");
}

void MenuMove::dragOff() {
  Stage::current().stopDrag(*this);
  if (_dragging) _draggedInTouch = std::fabs(y - _offsetAtBegin) > kTapSlop;
  _dragging = false;
  _finger.visible = true;
  debugLog("ドラッグオフ" + numberText(y));
}

void MenuMove::scrollBy(double dy) {
  y = std::clamp(y + dy, std::fmin(_rec.y, _rec.bottom()), std::fmax(_rec.y, _rec.bottom()));
}

void MenuMove::scrollToShow(const Rect& stageBox) {
  if (stageBox.y < 0) scrollBy(-stageBox.y);
  else if (stageBox.bottom() > _stageHeight) scrollBy(_stageHeight - stageBox.bottom());
}

void MenuMove::settleHints() {
  _upArrow.y = -_stageHeight / 2.0 + _upArrow.height() / 2 - y;
  _downArrow.y = _stageHeight / 2.0 - _downArrow.height() / 2 - y;
  const bool bottomEnd = y == _boundsY;
  const bool topEnd = !bottomEnd && y == 0;
  _upArrow.visible = !topEnd;
  _downArrow.visible = !bottomEnd;
  _finger.uFinger.visible = bottomEnd;
  _finger.dFinger.visible = topEnd;
  _finger.cFinger.visible = !bottomEnd && !topEnd;
}

}  // namespace kavela
