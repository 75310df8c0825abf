#include "platform/FocusRing.h"

#include <algorithm>

#include "platform/FocusOutline.h"
#include "platform/Stage.h"
#include "platform/TapPoint.h"

namespace kavela {

namespace {
// Elements whose middles lie this close in height read as one row.
constexpr double kRowSlack = 24;

bool takesTaps(const DisplayObject& d) { return d.interactive() && (!d.onTap.empty() || !d.onTouchBegin.empty()); }

// Collects the shown elements taking taps under `node`; true when it found any.
bool collect(DisplayObject& node, std::vector<DisplayObject*>& out) {
  bool found = false;
  for (auto& child : node.children())
    if (child->shown()) found = collect(*child, out) || found;
  if (!found && takesTaps(node) && node.parent()) {
    out.push_back(&node);
    found = true;
  }
  return found;
}

Rect stageBox(const DisplayObject& d) { return d.parent()->stageMatrix().mapRect(d.bounds()); }

// A point of the stage's visible area where a tap reaches the element.
bool tapPoint(Stage& stage, DisplayObject& element, Point& at) {
  auto found = tapPointOf(stage, element, Rect{0, 0, double(stage.stageWidth()), double(stage.stageHeight())});
  if (found) at = *found;
  return found.has_value();
}
}  // namespace

std::vector<TapTarget> tapTargets(Stage& stage) {
  std::vector<DisplayObject*> found;
  collect(stage, found);
  struct Placed {
    TapTarget target;
    Rect box;
  };
  std::vector<Placed> placed;
  for (DisplayObject* d : found) {
    Point at;
    if (tapPoint(stage, *d, at)) placed.push_back({{d, at}, stageBox(*d)});
  }
  auto middle = [](const Rect& r) { return r.y + r.height / 2; };
  std::stable_sort(placed.begin(), placed.end(), [&](const Placed& a, const Placed& b) { return middle(a.box) < middle(b.box); });
  // Rows from the top, each read from the left.
  for (size_t row = 0; row < placed.size();) {
    size_t end = row + 1;
    while (end < placed.size() && middle(placed[end].box) - middle(placed[row].box) < kRowSlack) ++end;
    std::stable_sort(placed.begin() + row, placed.begin() + end, [](const Placed& a, const Placed& b) { return a.box.x < b.box.x; });
    row = end;
  }
  std::vector<TapTarget> targets;
  for (auto& p : placed) targets.push_back(p.target);
  return targets;
}

bool tapElement(Stage& stage, DisplayObject& element) {
  Point at;
  if (!tapPoint(stage, element, at)) return false;
  stage.touchBegin(0, at);
  stage.touchEnd(0, at);
  return true;
}

FocusRing::FocusRing(Stage& stage, DisplayObject& layer)
    : stage_(stage), layer_(layer), outline_(&layer.add(std::make_unique<FocusOutline>())) {
  outline_->visible = false;
  tick_ = outline_->onTick.connect([this] { follow(); });
  outline_->tickListenersAnswerOnly();  // it follows what moved
  outlineGone_ = outline_->onRemoved.connect([this] {
    if (!raising_) outline_ = nullptr;
  });
  touch_ = stage.onAnyTouchBegin.connect([this](DisplayObject*) {
    if (!tapping_) active_ = false;
  });
}

// The ring goes with its owner (at once: this may run while the stage destroys what left it).
FocusRing::~FocusRing() {
  outlineGone_.reset();
  if (outline_) layer_.detachChild(*outline_);
}

bool FocusRing::shown() const { return outline_ && outline_->visible; }

void FocusRing::next() { move(1); }
void FocusRing::previous() { move(-1); }

void FocusRing::move(int step) {
  std::vector<TapTarget> targets = tapTargets(stage_);
  if (targets.empty()) {
    focus(nullptr);
    return;
  }
  auto at = std::find_if(targets.begin(), targets.end(), [this](const TapTarget& t) { return t.element == focused_; });
  long n = static_cast<long>(targets.size());
  long i = at == targets.end() ? (step > 0 ? 0 : n - 1) : ((at - targets.begin()) + step + n) % n;
  // A ring that was out of sight shows where it is before it moves.
  if (at != targets.end() && !active_) i = at - targets.begin();
  active_ = true;
  focus(targets[i].element);
  onMoved.emit(focused_);
}

void FocusRing::focus(DisplayObject* element) {
  focused_ = element;
  removed_ = element ? element->onRemoved.connect([this] { focus(nullptr); }) : Connection{};
  follow();
}

bool FocusRing::tap() {
  if (!focused_) return false;
  active_ = true;
  tapping_ = true;
  bool tapped = tapElement(stage_, *focused_);
  tapping_ = false;
  follow();
  return tapped;
}

// The ring stays over the focused element as it moves, above everything else of its layer.
void FocusRing::follow() {
  if (!outline_) return;
  bool show = active_ && focused_ && focused_->onStage();
  for (DisplayObject* d = focused_; show && d && d != &stage_; d = d->parent()) show = d->shown();
  outline_->visible = show;
  if (!show) return;
  Rect box = stageBox(*focused_);
  Point from = layer_.globalToLocal({box.x, box.y}), to = layer_.globalToLocal({box.right(), box.bottom()});
  outline_->surround({from.x, from.y, to.x - from.x, to.y - from.y});
  if (layer_.children().back().get() != outline_) {
    raising_ = true;
    layer_.addChild(layer_.detachChild(*outline_));
    raising_ = false;
  }
}

}  // namespace kavela
