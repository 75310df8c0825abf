#pragma once
#include "platform/Matrix.h"
#include "platform/Signal.h"

namespace kavela {

class DisplayObject;
class FocusRing;
class Stage;
class Tooltip;

// Names shown beside what they name: when the pointer rests half a second on a named element,
// or the focus ring moves to one, its name shows beside it (and self-voicing says it), until
// the pointer moves on, a touch begins or the ring moves elsewhere.
class Tooltips {
 public:
  static constexpr double kRestMs = 500;

  // The label is drawn as a child of `layer` (on the stage), above the ring.
  Tooltips(Stage& stage, DisplayObject& layer, FocusRing& ring);
  ~Tooltips();
  Tooltips(const Tooltips&) = delete;
  Tooltips& operator=(const Tooltips&) = delete;

  // The element whose name shows now (nullptr: none).
  DisplayObject* named() const { return named_; }
  const Tooltip* label() const { return label_; }

 private:
  void pointerMoved(Point at);
  void rest();
  void show(DisplayObject* element);
  void hide();
  void showWords();
  void follow();
  bool aboveAllButOverlays() const;

  Stage& stage_;
  DisplayObject& layer_;
  Tooltip* label_;  // nullptr once its layer let it go
  DisplayObject* named_ = nullptr;
  Point pointer_{-1, -1};
  double movedAt_ = 0;
  bool waiting_ = false;
  bool raising_ = false;
  Connection moves_, touches_, ring_, tick_, namedGone_, labelGone_, words_;
};

}  // namespace kavela
