#include "platform/FocusRing.h"

#include <algorithm>
#include <optional>

#include "platform/FocusOutline.h"
#include "platform/Scrolls.h"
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

// Shown all the way up, and listening: a tap could reach it now (what covers it aside).
bool answers(const DisplayObject& d) {
  if (!d.onStage() || !takesTaps(d)) return false;
  for (const DisplayObject* n = &d; n; n = n->parent())
    if (!n->shown()) return false;
  return true;
}

// Whether `to` lies that way of `from` (its near edge, or at least its far edge, beyond
// `from`'s), and how far: the gap between the edges along the way weighs more than the
// distance between the middles across it, so that the next element in line comes first and
// a diagonal neighbour before one much further on.
std::optional<double> distance(const Rect& from, const Rect& to, Toward d) {
  double major = 0;
  switch (d) {
    case Toward::Up:
      if (!((from.bottom() > to.bottom() || from.y >= to.bottom()) && from.y > to.y)) return std::nullopt;
      major = from.y - to.bottom();
      break;
    case Toward::Down:
      if (!((from.y < to.y || from.bottom() <= to.y) && from.bottom() < to.bottom())) return std::nullopt;
      major = to.y - from.bottom();
      break;
    case Toward::Left:
      if (!((from.right() > to.right() || from.x >= to.right()) && from.x > to.x)) return std::nullopt;
      major = from.x - to.right();
      break;
    case Toward::Right:
      if (!((from.x < to.x || from.right() <= to.x) && from.right() < to.right())) return std::nullopt;
      major = to.x - from.right();
      break;
  }
  bool vertical = d == Toward::Up || d == Toward::Down;
  double minor = vertical ? (to.x + to.width / 2) - (from.x + from.width / 2) : (to.y + to.height / 2) - (from.y + from.height / 2);
  major = std::max(0.0, major);
  return 13 * major * major + minor * minor;
}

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
    std::optional<Point> outOfView;
    if (tapPoint(stage, *d, at)) placed.push_back({{d, at}, stageBox(*d)});
    else if (scrollerOf(*d) && (outOfView = tapPointOf(stage, *d))) placed.push_back({{d, *outOfView}, stageBox(*d)});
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
  tick_ = outline_->onTick.connect([this] {
    watchReturn();
    follow();
  });
  outline_->tickListenersAnswerOnly();  // it follows what moved
  outlineGone_ = outline_->onRemoved.connect([this] {
    if (!raising_) outline_ = nullptr;
  });
  touch_ = stage.onAnyTouchBegin.connect([this](DisplayObject* hit) {
    if (!tapping_) active_ = false;
    touched(hit);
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

// A ring that was out of sight shows where it is before it moves.
bool FocusRing::reappear(const std::vector<TapTarget>& targets) {
  if (active_ || std::none_of(targets.begin(), targets.end(), [this](const TapTarget& t) { return t.element == focused_; }))
    return false;
  active_ = true;
  focus(focused_);
  onMoved.emit(focused_);
  return true;
}

void FocusRing::move(int step) {
  std::vector<TapTarget> targets = tapTargets(stage_);
  if (targets.empty()) {
    focus(nullptr);
    return;
  }
  if (reappear(targets)) return;
  auto at = std::find_if(targets.begin(), targets.end(), [this](const TapTarget& t) { return t.element == focused_; });
  long n = static_cast<long>(targets.size());
  long i = at == targets.end() ? (step > 0 ? 0 : n - 1) : ((at - targets.begin()) + step + n) % n;
  active_ = true;
  focus(targets[i].element);
  onMoved.emit(focused_);
}

// The nearest element that way, the one straight ahead before one aside; none: the focus stays.
void FocusRing::toward(Toward direction) {
  std::vector<TapTarget> targets = tapTargets(stage_);
  if (targets.empty()) {
    focus(nullptr);
    return;
  }
  if (reappear(targets)) return;
  active_ = true;
  auto at = std::find_if(targets.begin(), targets.end(), [this](const TapTarget& t) { return t.element == focused_; });
  if (at == targets.end()) {
    focus(targets.front().element);
    onMoved.emit(focused_);
    return;
  }
  Rect from = stageBox(*focused_);
  DisplayObject* best = nullptr;
  double bestScore = 0;
  for (const TapTarget& t : targets) {
    std::optional<double> score = t.element == focused_ ? std::nullopt : distance(from, stageBox(*t.element), direction);
    if (score && (!best || *score < bestScore)) {
      best = t.element;
      bestScore = *score;
    }
  }
  if (best) {
    focus(best);
    onMoved.emit(focused_);
  } else {
    follow();
  }
}

// An element a strip holds partly or wholly out of view scrolls into it.
void FocusRing::focus(DisplayObject* element) {
  focused_ = element;
  removed_ = element ? element->onRemoved.connect([this] { focus(nullptr); }) : Connection{};
  if (element && element->parent()) {
    Rect box = stageBox(*element);
    bool inView = box.y >= 0 && box.bottom() <= stage_.stageHeight() && box.x >= 0 && box.right() <= stage_.stageWidth();
    if (Scrolls* strip = inView ? nullptr : scrollerOf(*element)) strip->scrollToShow(box);
  }
  follow();
}

bool FocusRing::tap() {
  if (!focused_) return false;
  active_ = true;
  return tap(*focused_);
}

bool FocusRing::tap(DisplayObject& element) {
  tapping_ = true;
  bool tapped = tapElement(stage_, element);
  tapping_ = false;
  follow();
  return tapped;
}

void FocusRing::touched(DisplayObject* hit) {
  while (hit && !takesTaps(*hit)) hit = hit->parent();
  if (!hit || hit == &stage_ || hit == tapped_) return;
  tapped_ = hit;
  tappedGone_ = hit->onRemoved.connect([this] {
    tapped_ = nullptr;
    tappedGone_.reset();
  });
}

void FocusRing::forgetOpener(DisplayObject* element) {
  std::erase_if(openers_, [element](const auto& o) { return o.first == element; });
}

// An element that stops taking taps after its tap opened something (its tool bar locked and
// went); once it takes taps again and the focus is on nothing that does, the focus is back on it.
void FocusRing::watchReturn() {
  if (tapped_ && !answers(*tapped_) &&
      std::none_of(openers_.begin(), openers_.end(), [this](const auto& o) { return o.first == tapped_; })) {
    DisplayObject* opener = tapped_;
    openers_.emplace_back(opener, opener->onRemoved.connect([this, opener] { forgetOpener(opener); }));
  }
  for (size_t i = openers_.size(); i-- > 0;) {
    DisplayObject* opener = openers_[i].first;
    if (!answers(*opener)) continue;
    openers_.erase(openers_.begin() + static_cast<long>(i));
    if (!focused_ || !answers(*focused_)) focus(opener);
  }
}

// The ring stays over the focused element as it moves, above everything else of its layer.
void FocusRing::follow() {
  if (!outline_) return;
  bool show = active_ && !covered_ && focused_ && focused_->onStage();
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
