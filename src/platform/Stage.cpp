/*
 * Runs the frames and routes touches over one display tree. A tick sets the clock, fires timers,
 * drains the main queue, advances timelines, emits to tick listeners and steps tweens; elements
 * handed to destroyLater() are freed only after that. Touches go through hitTest() and bubble from
 * the element found up to the stage. Timers, drags and touch records hold raw pointers, so
 * removeTimer() and forgetObject() must run before their objects are destroyed.
 */
#include "platform/Stage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Clip.h"
#include "platform/MainQueue.h"
#include "platform/RasterCache.h"
#include "platform/Timer.h"
#include "platform/Tween.h"
#include "platform/Verify.h"

namespace kavela {

Stage::Stage(const StageSetup& setup, uint64_t seed)
    : setup_(setup), random_(seed), rasters_(std::make_unique<RasterCache>()) {
  open(this);
  name = "stage";
  tweens_.reserve(64);
  tweenSnapshot_.reserve(64);
  timerSnapshot_.reserve(16);
  setStage(this);
}

Stage::~Stage() {
  // Tear the tree down while the stage is still current, so removal handlers run normally.
  while (!children().empty()) removeChild(*children().back());
  graveyard_.clear();
  for (auto& t : tweens_) t->targetGone();
  tweens_.clear();
  close(this);
}

void Stage::tick() {
  ++ticks_;
  ticking_ = true;
  // Computed from the count instead of summed, so rounding does not pile up: at 25 ticks a second,
  // tick 50 gives 2000 ms.
  nowMs_ = ticks_ * 1000.0 / setup_.frameRate;

  // What is on the stage when the tick begins takes part in it; what joins during the tick
  // starts with the next one. Only what plays or listens is visited, in tree order.
  tweenSnapshot_.assign(tweens_.begin(), tweens_.end());
  // Whatever happens in this tick may be followed up by the next one.
  bool active = !tweenSnapshot_.empty() || steppers_.size() > 0 || !graveyard_.empty() ||
                subtreeChangedAt() == changeEpoch();

  // A timer's handler may remove other timers, whose raw pointers may then dangle, so each is
  // looked up in the live list before it is touched.
  timerSnapshot_.assign(timers_.begin(), timers_.end());
  for (Timer* t : timerSnapshot_)
    if (std::find(timers_.begin(), timers_.end(), t) != timers_.end()) {
      int before = t->currentCount();
      t->advanceTo(nowMs_);
      // The lookup comes before currentCount(), because a timer that was removed while advancing
      // must not be read again.
      active = active || std::find(timers_.begin(), timers_.end(), t) == timers_.end() || t->currentCount() != before;
    }

  if (MainQueue::current().drain() > 0) active = true;

  auto tookPart = [this](DisplayObject& e) { return e.onStage() && e.joinedTick_ != ticks_; };
  steppers_.visit([&](DisplayObject& e) {
    if (tookPart(e)) static_cast<Clip&>(e).advance();
  });
  listeners_.visit([&](DisplayObject& e) {
    if (!tookPart(e) || e.onTick.empty()) return;
    active = active || !e.answersOnly_;
    e.onTick.emit();
  });

  for (auto& t : tweenSnapshot_) t->step();
  tweenSnapshot_.clear();
  std::erase_if(tweens_, [](auto& t) { return !t->running(); });

  steppers_.prune([](DisplayObject& e) { return e.stepsOnTick(); });
  listeners_.prune([](DisplayObject& e) { return !e.onTick.empty(); });
  ticking_ = false;
  lastTickActive_ = active || subtreeChangedAt() == changeEpoch() || !graveyard_.empty();
  // Freed last, so an element removed by a handler earlier in the tick stays valid for the steps
  // that followed.
  graveyard_.clear();
#ifndef NDEBUG
  changeCheck_.verify(*this);
  verifyTickLists(*this);
#endif
}

bool Stage::still() const {
  // lastTickActive_ starts true, so a stage that has never ticked is not still. Waiting timers are
  // left out here; ticksUntilTimerDue() bounds the sleep.
  return !lastTickActive_ && tweens_.empty() && steppers_.size() == 0 && drags_.empty() && MainQueue::current().empty();
}

long Stage::ticksUntilTimerDue() const {
  double due = std::numeric_limits<double>::infinity();
  for (const Timer* t : timers_)
    if (t->running()) due = std::min(due, t->dueMs());
  if (std::isinf(due)) return std::numeric_limits<long>::max() / 2;
  // The first tick whose clock reaches the due time (a hair of rounding aside).
  double frameMs = 1000.0 / setup_.frameRate;
  // At 40 ms a frame, a timer due in 100 ms gives 2.5, so 3 ticks; one due in 80 ms that comes out
  // as 2.0000001 still gives 2. An overdue timer gives 1.
  return std::max(1L, static_cast<long>(std::ceil((due - nowMs_) / frameMs - 1e-6)));
}

// Runs nothing, so `n` must stop short of the due tick: with ticksUntilTimerDue() at 3, skipping 2
// lets the next tick() reach the due time.
void Stage::skipStillTicks(long n) {
  ticks_ += n;
  nowMs_ = ticks_ * 1000.0 / setup_.frameRate;
}

// Debug builds prove the lists: whatever plays or listens on the stage is on them.
void Stage::verifyTickLists(const DisplayObject& e) const {
  KAVELA_VERIFY(!e.stepsOnTick() || e.inSteppers_, "a playing timeline is missing from the stage's tick list");
  KAVELA_VERIFY(e.onTick.empty() || e.inListeners_, "a tick listener is missing from the stage's tick list");
  for (auto& c : e.children()) verifyTickLists(*c);
}

void Stage::addTween(std::shared_ptr<Tween> tween) { tweens_.push_back(std::move(tween)); }

void Stage::addTimer(Timer* timer) {
  if (std::find(timers_.begin(), timers_.end(), timer) == timers_.end()) timers_.push_back(timer);
}

void Stage::removeTimer(Timer* timer) { std::erase(timers_, timer); }

void Stage::destroyLater(std::unique_ptr<DisplayObject> object) { graveyard_.push_back(std::move(object)); }

void Stage::enlist(DisplayObject& element) {
  if (element.stage_ != this) return;
  if (element.stepsOnTick()) steppers_.add(element);
  if (!element.onTick.empty()) listeners_.add(element);
}

void Stage::delist(DisplayObject& element) {
  steppers_.remove(element);
  listeners_.remove(element);
}

void Stage::forgetObject(DisplayObject* object) {
  delist(*object);
#ifndef NDEBUG
  changeCheck_.forget(object);
#endif
  // Blanked, not erased, as dispatch() may be walking the chain and erasing would spoil its
  // iterators.
  for (auto* chain : chains_) std::replace(chain->begin(), chain->end(), object, static_cast<DisplayObject*>(nullptr));
  for (auto& t : tweens_)
    if (t->target() == object) t->targetGone();
  for (auto& [id, state] : touches_) {
    if (state.began == object) state.began = nullptr;
    if (state.over == object) state.over = nullptr;
  }
  std::erase_if(drags_, [object](const Drag& d) { return d.element == object; });
}

// Goes depth first from the last child, so the later of two overlapping siblings wins, and a child
// wins over its parent.
DisplayObject* Stage::hitNode(DisplayObject* node, Point p) {
  if (!node->shown()) return nullptr;
  const Matrix m = node->localMatrix();
  if (m.a * m.d - m.b * m.c == 0) return nullptr;  // squashed flat: covers no point
  auto& kids = node->children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (DisplayObject* hit = hitNode(it->get(), p)) return hit;
  if (const Drawing* d = node->drawing()) {
    Point local = node->globalToLocal(p);
    if (rasters_->opaqueAt(d, local)) return node;
  }
  if (node->hitsLocal(node->globalToLocal(p))) return node;
  return nullptr;
}

// Only the topmost hit climbs to an interactive ancestor: inert art lying over a button in another
// branch blocks it, since what lies beneath is not tried.
DisplayObject* Stage::hitTest(Point p) {
  DisplayObject* hit = nullptr;
  auto& kids = children();
  for (auto it = kids.rbegin(); it != kids.rend() && !hit; ++it) hit = hitNode(it->get(), p);
  while (hit && !hit->interactive()) hit = hit->parent();
  return hit;
}

void Stage::dispatch(Signal<const TouchEvent&> DisplayObject::*event, DisplayObject* target, int id, Point p) {
  if (!target) return;
  // The path is fixed before the first handler runs, so reparenting during delivery does not
  // change it; elements that left the stage are skipped.
  std::vector<DisplayObject*> chain;
  for (DisplayObject* n = target; n; n = n->parent()) chain.push_back(n);
  TouchEvent ev{id, p, target};
  chains_.push_back(&chain);  // an element destroyed by a handler is wiped from it
  for (DisplayObject* n : chain)
    if (n && n->onStage()) (n->*event).emit(ev);
  chains_.pop_back();
}

void Stage::touchBegin(int id, Point p) {
  DisplayObject* target = hitTest(p);
  onAnyTouchBegin.emit(target);
  TouchState& state = touches_[id];
  state.at = p;
  if (state.over != target) {
    dispatch(&DisplayObject::onTouchOut, state.over, id, p);
    touches_[id].over = target;
    dispatch(&DisplayObject::onTouchOver, target, id, p);
  }
  touches_[id].began = target;
  dispatch(&DisplayObject::onTouchBegin, target, id, p);
}

void Stage::touchMove(int id, Point p) {
  for (Drag& d : drags_) {
    if (d.touchId != id || !d.element->parent()) continue;
    Point local = d.element->parent()->globalToLocal(p);
    // A bounds rectangle may be given with a negative size: the smaller edge is the limit.
    auto within = [](double v, double a, double b) { return std::clamp(v, std::fmin(a, b), std::fmax(a, b)); };
    // With bounds.x at 100 and right() at 60, x stays within 60 to 100.
    d.element->x = within(local.x - d.offset.x, d.bounds.x, d.bounds.right());
    d.element->y = within(local.y - d.offset.y, d.bounds.y, d.bounds.bottom());
  }
  DisplayObject* target = hitTest(p);
  TouchState& state = touches_[id];
  state.at = p;
  if (state.over != target) {
    DisplayObject* old = state.over;
    // Stored before the handlers run, so forgetObject() can clear it if one of them destroys the
    // target.
    state.over = target;
    dispatch(&DisplayObject::onTouchOut, old, id, p);
    dispatch(&DisplayObject::onTouchOver, target, id, p);
  }
  onAnyTouchMove.emit(id, p);
}

void Stage::touchEnd(int id, Point p) {
  touchMove(id, p);  // leaves the element under the point in `over`
  dispatch(&DisplayObject::onTouchEnd, touches_[id].over, id, p);
  // Read after the touch-end handlers: one of them may have destroyed an element.
  DisplayObject* target = touches_[id].over;
  DisplayObject* began = touches_[id].began;
  if (began && target) {
    DisplayObject* common = target;
    while (common && !common->contains(*began)) common = common->parent();
    // Pressing one child of a button and releasing on another taps the button; if only the stage
    // holds both, nothing is tapped.
    if (common && common != this) dispatch(&DisplayObject::onTap, common, id, p);
  }
  touches_[id].began = nullptr;
  if (id != 0) {  // a finger lifted is over nothing any more; the mouse stays where it is
    dispatch(&DisplayObject::onTouchOut, touches_[id].over, id, p);
    touches_.erase(id);
  }
  onAnyTouchEnd.emit(id);
}

void Stage::startDrag(DisplayObject& element, int touchId, const Rect& bounds) {
  stopDrag(element);
  Point offset{};
  auto it = touches_.find(touchId);
  if (element.parent() && it != touches_.end()) {
    Point local = element.parent()->globalToLocal(it->second.at);
    // A touch at 50 on an element at 30 gives 20, kept through the drag: moving to 70 puts the
    // element at 50. An unknown touch leaves zero, and the element's origin goes to the point.
    offset = {local.x - element.x, local.y - element.y};
  }
  drags_.push_back({&element, touchId, bounds, offset});
}

void Stage::stopDrag(DisplayObject& element) {
  std::erase_if(drags_, [&](const Drag& d) { return d.element == &element; });
}

}  // namespace kavela
