#include "side/PanelTips.h"

#include <algorithm>

#include "platform/Tooltip.h"
#include "platform/speech/Voice.h"

namespace kavela {

namespace {
constexpr double kGap = 6, kMargin = 4;
}  // namespace

PanelTips::PanelTips(PanelTree& panel, Namer nameOf)
    : panel_(panel), nameOf_(std::move(nameOf)), label_(&panel.add(std::make_unique<Tooltip>())) {
  label_->visible = false;
  moves_ = panel.onAnyTouchMove.connect([this](int id, Point at) {
    if (id == 0) pointerMoved(at);
  });
  touches_ = panel.onAnyTouchBegin.connect([this](int) {
    rest_.reset();
    hide();
  });
  rested_ = rest_.onComplete.connect([this] {
    auto found = nameAt(pointer_);
    show(found ? found->first : nullptr);
  });
}

PanelTips::~PanelTips() = default;

// Only a real movement: a tap's touch-end arrives as a move to the same point.
void PanelTips::pointerMoved(Point at) {
  if (at.x == pointer_.x && at.y == pointer_.y) return;
  pointer_ = at;
  hide();
  rest_.reset();
  rest_.start();
}

std::optional<std::pair<DisplayObject*, ElementName>> PanelTips::nameAt(Point p) const {
  for (DisplayObject* d = panel_.hitTest(p); d && d != &panel_; d = d->parent())
    if (auto name = nameOf_(*d)) return std::make_pair(d, *name);
  return std::nullopt;
}

void PanelTips::show(DisplayObject* control) {
  auto name = control ? nameOf_(*control) : std::nullopt;
  if (!name) return hide();
  named_ = control;
  label_->setText(name->shown, name->mark);
  place();
  Voice::current().sayOnce(name->spoken);
}

void PanelTips::showWords() {
  auto name = named_ ? nameOf_(*named_) : std::nullopt;
  if (!name) return hide();
  label_->setText(name->shown, name->mark);
  place();
}

void PanelTips::hide() {
  named_ = nullptr;
  label_->visible = false;
}

// Below the control (above it near the panel's foot, over it where neither fits), inside the
// panel, over every control.
void PanelTips::place() {
  Rect box = named_->parent()->stageMatrix().mapRect(named_->bounds());
  double w = label_->width(), h = label_->height();
  label_->x = std::clamp(box.x + box.width / 2 - w / 2, kMargin, std::max(kMargin, panel_.panelWidth() - kMargin - w));
  double y = box.bottom() + kGap;
  if (y + h > panel_.panelHeight() - kMargin) y = box.y - kGap - h;
  // A tree no taller than the control (the folded panel's button) shows it over the control.
  if (y < kMargin) y = std::max(0.0, std::min(box.y + (box.height - h) / 2, panel_.panelHeight() - h));
  label_->y = y;
  label_->visible = true;
  if (panel_.children().back().get() != label_) panel_.addChild(panel_.detachChild(*label_));
}

}  // namespace kavela
