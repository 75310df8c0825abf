#pragma once
#include <map>
#include <memory>
#include <vector>

#include "platform/ChangeCheck.h"
#include "platform/DisplayObject.h"
#include "platform/Facility.h"
#include "platform/Random.h"
#include "platform/StageSetup.h"
#include "platform/TickList.h"

namespace kavela {

class Tween;
class Timer;
class RasterCache;

// The top of the display tree and the engine's clock: it runs the ticks (timers, timelines,
// tick listeners, tweens), delivers touches through hit-testing, and destroys removed elements
// at the end of the tick.
class Stage : public DisplayObject, public Facility<Stage> {
 public:
  explicit Stage(const StageSetup& setup, uint64_t seed = 1);
  ~Stage() override;
  // The stage of the run: Stage::current(), or Stage::ifOpen() in engine code that may outlive it.
  static constexpr const char* kNotOpen = "no stage: the game reached the stage before the host made one or after it ended";

  const StageSetup& setup() const { return setup_; }
  int stageWidth() const { return setup_.width; }
  int stageHeight() const { return setup_.height; }
  double nowMs() const { return nowMs_; }
  long tickCount() const { return ticks_; }
  // Whether a tick is running now (touches and other events come between ticks).
  bool ticking() const { return ticking_; }
  Random& random() { return random_; }
  RasterCache& rasters() { return *rasters_; }

  // One frame of the game.
  void tick();

  // Whether the next tick would do nothing, and so would every one after it until input
  // arrives or a timer is due: the last tick fired no timer, ran nothing posted, changed
  // nothing, and nothing plays, tweens, is dragged or listens to ticks but to answer (see
  // DisplayObject::tickListenersAnswerOnly). Input between ticks is the host's to count.
  bool still() const;
  // How many ticks on the tick comes in which the next timer is due (1: the next one; a very
  // large number for no timer).
  long ticksUntilTimerDue() const;
  // Counts `n` ticks slept through while still, so the engine clock keeps its time.
  void skipStillTicks(long n);

  // Touch points in stage coordinates.
  void touchBegin(int id, Point p);
  void touchMove(int id, Point p);
  void touchEnd(int id, Point p);
  // The element (taking touches) drawn at a stage point, or nullptr.
  DisplayObject* hitTest(Point p);
  // Makes `element` follow touch `id` inside `bounds` (in its parent's coordinates).
  void startDrag(DisplayObject& element, int touchId, const Rect& bounds);
  void stopDrag(DisplayObject& element);

  // Every touch-begin, with the element it landed on (nullptr for none), before it is delivered.
  Signal<DisplayObject*> onAnyTouchBegin;
  // Every move of a touch point (the mouse, point 0, moves without a button too), after it is
  // delivered.
  Signal<int, Point> onAnyTouchMove;
  // Every touch-end, with its touch point, after it is delivered, wherever it ended (also over
  // nothing, or outside the stage).
  Signal<int> onAnyTouchEnd;

  // Engine bookkeeping.
  void addTween(std::shared_ptr<Tween> tween);
  void addTimer(Timer* timer);
  void removeTimer(Timer* timer);
  void destroyLater(std::unique_ptr<DisplayObject> object);
  void forgetObject(DisplayObject* object);
  // What takes part in the ticks: the element's timeline when it plays, its tick listeners
  // when it has some. Told when either may have started; what stopped is dropped after a tick.
  void enlist(DisplayObject& element);
  // The element left the stage.
  void delist(DisplayObject& element);
  size_t steppedCount() const { return steppers_.size(); }
  size_t listenerCount() const { return listeners_.size(); }
  std::string kind() const override { return "Stage"; }

 private:
  DisplayObject* hitNode(DisplayObject* node, Point p);
  void verifyTickLists(const DisplayObject& e) const;
  void dispatch(Signal<const TouchEvent&> DisplayObject::*event, DisplayObject* target, int id, Point p);

  struct TouchState {
    DisplayObject* began = nullptr;
    DisplayObject* over = nullptr;
    Point at;
  };
  struct Drag {
    DisplayObject* element;
    int touchId;
    Rect bounds;
    Point offset;
  };

  StageSetup setup_;
  double nowMs_ = 0;
  long ticks_ = 0;
  bool ticking_ = false;
  bool lastTickActive_ = true;
  Random random_;
  std::unique_ptr<RasterCache> rasters_;
  TickList steppers_{&DisplayObject::inSteppers_};
  TickList listeners_{&DisplayObject::inListeners_};
  std::vector<std::shared_ptr<Tween>> tweens_;
  std::vector<std::shared_ptr<Tween>> tweenSnapshot_;
  std::vector<Timer*> timers_;
  std::vector<Timer*> timerSnapshot_;
  std::vector<std::unique_ptr<DisplayObject>> graveyard_;
  std::map<int, TouchState> touches_;
  std::vector<std::vector<DisplayObject*>*> chains_;  // touch deliveries under way
  std::vector<Drag> drags_;
  ChangeCheck changeCheck_;  // after each tick, in debug builds
};

}  // namespace kavela
