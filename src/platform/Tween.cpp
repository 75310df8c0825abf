/*
 * Registers each started tween with the current stage and eases its property tick by tick, landing
 * on the end value before onComplete.
 */
#include "platform/Tween.h"

#include "platform/DisplayObject.h"
#include "platform/Stage.h"

namespace kavela {

std::shared_ptr<Tween> Tween::start(DisplayObject& target, Property property, Ease ease, double from,
                                    double to, int frames) {
  auto tween = std::make_shared<Tween>(target, property, ease, from, to, frames);
  Stage::current().addTween(tween);
  return tween;
}

Tween::Tween(DisplayObject& target, Property property, Ease ease, double from, double to, int frames)
    : target_(&target), property_(property), ease_(ease), begin_(from), change_(to - from),
      frames_(frames > 0 ? frames : 1) {
  set(from);
}

void Tween::set(double v) {
  if (target_) target_->*fieldOf<DisplayObject>(property_) = v;
}

void Tween::stop() { running_ = false; }

void Tween::step() {
  if (!running_) return;
  ++elapsed_;
  // setFrames() can shorten the run to below elapsed_, so a test for equality alone could miss the
  // end.
  if (elapsed_ >= frames_) {
    set(begin_ + change_);
    // Cleared first, so handlers already see running() as false and a nested step() does nothing.
    running_ = false;
    auto self = shared_from_this();  // a completion handler may drop the last reference
    onComplete.emit();
    return;
  }
  set(ease(ease_, elapsed_, begin_, change_, frames_));
}

}  // namespace kavela
