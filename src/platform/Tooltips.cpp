#include "platform/Tooltips.h"

#include <algorithm>

#include "platform/FocusRing.h"
#include "platform/Stage.h"
#include "platform/Tooltip.h"
#include "platform/speech/ElementNames.h"
#include "platform/speech/Voice.h"
#include "platform/text/Language.h"

namespace kavela {

namespace {
constexpr double kGap = 6, kMargin = 4;
}  // namespace

Tooltips::Tooltips(Stage& stage, DisplayObject& layer, FocusRing& ring)
    : stage_(stage), layer_(layer), label_(&layer.add(std::make_unique<Tooltip>())) {
  label_->visible = false;
  labelGone_ = label_->onRemoved.connect([this] {
    if (!raising_) label_ = nullptr;
  });
  tick_ = label_->onTick.connect([this] {
    rest();
    follow();
    // It follows what moved, and counts time only while the pointer may be coming to rest.
    if (label_) label_->tickListenersAnswerOnly(!waiting_);
  });
  moves_ = stage.onAnyTouchMove.connect([this](int id, Point at) {
    if (id == 0) pointerMoved(at);
  });
  touches_ = stage.onAnyTouchBegin.connect([this](DisplayObject*) {
    waiting_ = false;
    hide();
  });
  ring_ = ring.onMoved.connect([this](DisplayObject* element) {
    waiting_ = false;
    show(element);
  });
  words_ = onShownWordsSwitched().connect([this] { showWords(); });
}

// The label goes with its owner, at once (as the focus ring's does).
Tooltips::~Tooltips() {
  labelGone_.reset();
  if (label_) layer_.detachChild(*label_);
}

// Only a real movement: a tap's touch-end arrives as a move to the same point.
void Tooltips::pointerMoved(Point at) {
  if (at.x == pointer_.x && at.y == pointer_.y) return;
  pointer_ = at;
  movedAt_ = stage_.nowMs();
  waiting_ = true;
  hide();
}

void Tooltips::rest() {
  if (!waiting_ || stage_.nowMs() - movedAt_ < kRestMs) return;
  waiting_ = false;
  show(stage_.hitTest(pointer_));
}

void Tooltips::show(DisplayObject* element) {
  auto found = namedAround(element);
  if (!found || !label_) {
    hide();
    return;
  }
  named_ = found->element;
  namedGone_ = named_->onRemoved.connect([this] { hide(); });
  label_->setText(found->name.shown, found->name.mark);
  follow();
  Voice::current().sayOnce(found->name.spoken);
}

// A name shown takes the words of the language switched to, unsaid.
void Tooltips::showWords() {
  auto found = named_ ? namedAround(named_) : std::nullopt;
  if (!found || !label_) return hide();
  label_->setText(found->name.shown, found->name.mark);
  follow();
}

void Tooltips::hide() {
  named_ = nullptr;
  namedGone_.reset();
  if (label_) label_->visible = false;
}

// Other overlays (the focus ring, the keys' help) may lie above the label; the game's own
// elements may not.
bool Tooltips::aboveAllButOverlays() const {
  auto& children = layer_.children();
  auto at = std::find_if(children.begin(), children.end(), [this](auto& c) { return c.get() == label_; });
  return std::all_of(at, children.end(), [](auto& c) { return dynamic_cast<const Overlay*>(c.get()) != nullptr; });
}

// Below what it names (above it at the stage's bottom), inside the stage, above everything
// else of its layer; gone with the element's showing.
void Tooltips::follow() {
  if (!label_ || !named_) return;
  bool show = named_->onStage();
  for (DisplayObject* d = named_; show && d && d != &stage_; d = d->parent()) show = d->shown();
  if (!show) {
    hide();
    return;
  }
  Rect box = named_->parent()->stageMatrix().mapRect(named_->bounds());
  double w = label_->width(), h = label_->height();
  double x = std::clamp(box.x + box.width / 2 - w / 2, kMargin, stage_.stageWidth() - kMargin - w);
  double y = box.bottom() + kGap;
  if (y + h > stage_.stageHeight() - kMargin) y = std::max(kMargin, box.y - kGap - h);
  Point at = layer_.globalToLocal({x, y});
  label_->x = at.x;
  label_->y = at.y;
  label_->visible = true;
  if (!aboveAllButOverlays()) {
    raising_ = true;
    layer_.addChild(layer_.detachChild(*label_));
    raising_ = false;
  }
}

}  // namespace kavela
