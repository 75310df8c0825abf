/*
 * Turns key presses into focus moves and taps on the panel's controls, with focused_ doubling as
 * the sign that the panel has the keys. A press may take the keys, move the focus, tap, slide or
 * give the keys back. The controls are gathered from the tree again for each move, so the order
 * follows what is shown at that moment. Taps and slides are sent as touches, so the controls' own
 * listeners do the work.
 */
#include "side/PanelKeys.h"

#include <algorithm>
#include <functional>

#include "platform/FocusOutline.h"
#include "platform/KeyPlay.h"
#include "platform/text/KeyPress.h"
#include "platform/text/Keyboard.h"
#include "side/PanelTips.h"

namespace kavela {

PanelKeys::PanelKeys(PanelTree& panel, PanelTips& tips, Window window)
    : panel_(panel), tips_(tips), window_(std::move(window)), ring_(&panel.add(std::make_unique<FocusOutline>())) {
  ring_->visible = false;
  keys_ = Keyboard::current().onKeyDown.connect([this](const KeyPress& key) { press(key); });
}

PanelKeys::~PanelKeys() {
  if (focused_) KeyPlay::setKeysBeside(false);
}

// The controls in the order the panel reads: top to bottom, left to right within a row.
std::vector<PanelPiece*> PanelKeys::controls() const {
  std::vector<PanelPiece*> found;
  std::function<void(DisplayObject&)> walk = [&](DisplayObject& d) {
    if (!d.shown()) return;
    auto* p = dynamic_cast<PanelPiece*>(&d);
    if (p && p->form() != PanelPiece::Form::Backdrop && p->form() != PanelPiece::Form::Heading) found.push_back(p);
    for (auto& child : d.children()) walk(*child);
  };
  walk(panel_);
  auto top = [](PanelPiece* p) { return p->parent()->stageMatrix().mapRect(p->bounds()); };
  std::stable_sort(found.begin(), found.end(), [&](PanelPiece* a, PanelPiece* b) {
    Rect ra = top(a), rb = top(b);
    // Only exactly equal tops make a row: two controls at y 140 go by x, and one at 187 follows
    // both.
    return ra.y != rb.y ? ra.y < rb.y : ra.x < rb.x;
  });
  return found;
}

void PanelKeys::press(const KeyPress& key) {
  if (key.ctrl || key.alt) return;
  bool shown = !window_.shown || window_.shown();
  if (key.key == "F6" && !key.shift) {
    if (focused_) return giveBack();
    // A folded panel must open before the focus enters; if unfold is empty or returns false, the
    // keys stay with the stage.
    if (!shown && window_.unfold && window_.unfold() && window_.unfolded) window_.unfolded();
    else if (!shown) return;
    KeyPlay::setKeysBeside(true);
    auto all = controls();
    // With nothing to ring, focus(nullptr) takes back the setKeysBeside(true) above.
    return focus(all.empty() ? nullptr : all.front());
  }
  if (!focused_) return;
  if (!shown) return giveBack();  // folded away meanwhile
  const std::string& k = key.key;
  bool slider = focused_->value().has_value();
  // Tested before the return on Shift below, which would swallow it.
  if (slider && key.shift && (k == "Left" || k == "Right")) return slide(k == "Left" ? -10 : 10);
  if (k == "Tab") return move(key.shift ? -1 : 1);
  if (key.shift) return;
  if (k == "Down" || k == "Right") move(1);
  else if (k == "Up" || k == "Left") move(-1);
  else if (k == "Return" || k == "space") tapFocused();
  else if (k == "Escape") giveBack();
}

void PanelKeys::follow() {
  if (focused_ && window_.shown && !window_.shown()) giveBack();
}

void PanelKeys::move(int by) {
  auto all = controls();
  if (all.empty()) return;
  auto at = std::find(all.begin(), all.end(), focused_);
  // Adding the size keeps a step back from the first control positive: of 5, (0 - 1 + 5) % 5 = 4,
  // the last. A focused control no longer listed leads to the first.
  long i = at == all.end() ? 0 : (at - all.begin() + by + long(all.size())) % long(all.size());
  focus(all[size_t(i)]);
}

void PanelKeys::focus(PanelPiece* piece) {
  focused_ = piece;
  ring_->visible = piece != nullptr;
  if (!piece) return KeyPlay::setKeysBeside(false);
  ring_->surround(piece->parent()->stageMatrix().mapRect(piece->bounds()));
  if (panel_.children().back().get() != ring_) panel_.addChild(panel_.detachChild(*ring_));
  tips_.show(piece);
}

// A tap through the panel's hit-testing, as the pointer's would go.
void PanelKeys::tapFocused() {
  auto at = panel_.tapPointOf(*focused_);
  if (!at) return;
  PanelPiece* tapped = focused_;
  panel_.touchBegin(0, *at);
  panel_.touchEnd(0, *at);
  auto all = controls();
  if (std::find(all.begin(), all.end(), tapped) != all.end()) focus(tapped);  // its name as it is now
  else move(0);
}

void PanelKeys::slide(int by) {
  // The value ten away becomes a point on the slider, whose tap listener turns it back into a
  // value and stores it.
  Point p = focused_->stageMatrix().apply(focused_->pointOf(*focused_->value() + by));
  PanelPiece* slider = focused_;
  panel_.touchBegin(0, p);
  panel_.touchEnd(0, p);
  focus(slider);
}

void PanelKeys::giveBack() {
  focused_ = nullptr;
  ring_->visible = false;
  KeyPlay::setKeysBeside(false);
}

}  // namespace kavela
