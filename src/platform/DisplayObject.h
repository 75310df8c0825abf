#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ColorTransform.h"
#include "platform/Matrix.h"
#include "platform/Signal.h"
#include "platform/Tracked.h"

namespace kavela {

class Stage;
class Drawing;

// A touch delivered to an element: the touch point's id and where it is on the stage.
struct TouchEvent {
  int touchId = 0;
  Point stage;
  class DisplayObject* target = nullptr;  // the element the touch landed on
};

// An element of the display tree. A parent owns its children; a child added later draws
// above the earlier ones.
class DisplayObject {
 public:
  DisplayObject();
  virtual ~DisplayObject();
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  // --- tree ---
  DisplayObject& addChild(std::unique_ptr<DisplayObject> child);
  template <typename T>
  T& add(std::unique_ptr<T> child) {
    T& ref = *child;
    addChild(std::move(child));
    return ref;
  }
  // Takes the child out of the tree and forgets it; it is destroyed at the end of the tick,
  // after its removal events have run on a live object.
  void removeChild(DisplayObject& child);
  // Takes the child out of the tree and hands it back to the caller.
  std::unique_ptr<DisplayObject> detachChild(DisplayObject& child);
  bool contains(const DisplayObject& child) const;
  DisplayObject* parent() const { return parent_; }
  Stage* stage() const { return stage_; }
  bool onStage() const { return stage_ != nullptr; }
  const std::vector<std::unique_ptr<DisplayObject>>& children() const { return children_; }
  DisplayObject* childByName(const std::string& name) const;
  // Follows dot-separated names from this element ("startPage.startButton").
  DisplayObject* findPath(const std::string& path);

  // --- properties ---
  // What changes the drawing is tracked: a write that changes it marks the element.
  template <typename T>
  using Drawn = Tracked<T, DisplayObject>;
  std::string name;
  Drawn<double> x{this, 0}, y{this, 0};
  Drawn<double> scaleX{this, 1}, scaleY{this, 1};
  Drawn<double> shearX{this, 0};  // x gained per unit of y
  Drawn<double> shearY{this, 0};  // y gained per unit of x
  Drawn<double> rotation{this, 0};  // degrees
  Drawn<double> alpha{this, 1};
  Drawn<bool> visible{this, true};
  // Whether the parent's timeline shows this element on its current frame.
  Drawn<bool> presentOnFrame{this, true};
  bool shown() const { return visible && presentOnFrame; }
  // Bound to a field of its parent's class: code holds a reference to it, so it never leaves
  // its parent.
  bool bound() const { return bound_; }

  void setColorTransform(const ColorTransform& ct);
  const ColorTransform& colorTransform() const { return colorTransform_; }

  Matrix localMatrix() const;
  Matrix stageMatrix() const;
  Point globalToLocal(Point stagePoint) const;
  // Bounds of everything drawn by this element, in its parent's coordinates.
  Rect bounds() const;
  double width() const { return bounds().width; }
  double height() const { return bounds().height; }
  // Bounds in this element's own coordinates.
  virtual Rect localBounds() const;

  // The drawing this element shows itself (shapes only).
  virtual const Drawing* drawing() const { return nullptr; }
  // Pixels an element makes itself (a text field), at a scale, and a number that changes
  // whenever they change; nullptr when it draws none.
  virtual const struct Raster* ownRaster(double scale) { return nullptr; }
  virtual uint64_t ownRasterVersion() const { return 0; }
  // Whether a point in the element's own coordinates takes a touch besides its drawing.
  virtual bool hitsLocal(Point local) const { return false; }
  // Shapes draw but take no events themselves: their touches go to the parent.
  virtual bool interactive() const { return true; }
  // The class or symbol name, for dumps.
  virtual std::string kind() const { return "DisplayObject"; }

  // --- change tracking ---
  // Something about how this element draws changed: a property, its children, its own
  // pixels. Stamps it, and its ancestors as holding a change, with the current change epoch.
  void markChanged();
  // The epoch of this element's last own change, and of the last change anywhere in its
  // subtree (itself included); 0 for none.
  uint64_t changedAt() const { return changedAt_; }
  uint64_t subtreeChangedAt() const { return subtreeChangedAt_; }
  // The epoch changes are stamped with now. A reader (the renderer) starts a new epoch after
  // it has read the tree: everything stamped with it or later changed since.
  static uint64_t changeEpoch() { return epoch_; }
  static uint64_t newChangeEpoch() { return ++epoch_; }
  // Counts changes that touch every element's drawing at once (overlays hidden for a photo).
  static void markChangedEverywhere() { ++everywhere_; }
  static uint64_t everywhereChanges() { return everywhere_; }

  // Whether the stage steps this element on each tick (a playing timeline).
  virtual bool stepsOnTick() const { return false; }
  // Says that this element's tick listeners only answer to what has happened (flags set by
  // taps, timers, tweens and frame rules): on a tick after which nothing happened they do
  // nothing, so a still screen may sleep through them. Listeners that count ticks must not
  // (or say so only while they do not count).
  void tickListenersAnswerOnly(bool answerOnly = true) { answersOnly_ = answerOnly; }
  bool tickListenersAnswerOnlyTo() const { return answersOnly_; }

  // --- events ---
  Signal<> onAdded;    // this element joined the stage (also when an ancestor did)
  Signal<> onRemoved;  // this element left the stage (also when an ancestor did)
  Signal<> onTick;
  Signal<const TouchEvent&> onTap;
  Signal<const TouchEvent&> onTouchBegin;
  Signal<const TouchEvent&> onTouchEnd;
  Signal<const TouchEvent&> onTouchOver;
  Signal<const TouchEvent&> onTouchOut;

 protected:
  virtual void addedToStage() {}
  virtual void removedFromStage() {}

 private:
  friend class Stage;
  friend class Clip;
  friend class TickList;
  void setStage(Stage* stage);
  static void tickListenerJoined(void* self);
  static inline uint64_t epoch_ = 1, everywhere_ = 0;
  uint64_t changedAt_ = 0, subtreeChangedAt_ = 0;
  // The stage's lists of what takes part in a tick (kept in tree order).
  bool inSteppers_ = false, inListeners_ = false;
  // The tick in which the element joined the stage (0: between ticks), and last left it.
  long joinedTick_ = 0, leftTick_ = -1;
  bool bound_ = false;
  bool answersOnly_ = false;
  DisplayObject* parent_ = nullptr;
  Stage* stage_ = nullptr;
  std::vector<std::unique_ptr<DisplayObject>> children_;
  ColorTransform colorTransform_;
};

inline void DisplayObject::markChanged() {
  changedAt_ = epoch_;
  // An ancestor stamped in this epoch has all of its own ancestors stamped too.
  for (DisplayObject* n = this; n && n->subtreeChangedAt_ != epoch_; n = n->parent_) n->subtreeChangedAt_ = epoch_;
}

}  // namespace kavela
