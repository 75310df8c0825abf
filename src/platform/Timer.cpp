/*
 * Registers with the stage while running; the stage's clock then drives the ticks, and stopping,
 * finishing or destruction takes the timer off again.
 */
#include "platform/Timer.h"

#include "platform/Stage.h"

namespace kavela {

Timer::Timer(double delayMs, int repeatCount) : delay_(delayMs), repeat_(repeatCount) {}

Timer::~Timer() {
  *alive_ = false;
  if (auto* s = Stage::ifOpen()) s->removeTimer(this);
}

void Timer::start() {
  if (running_) return;
  running_ = true;
  due_ = Stage::current().nowMs() + delay_;
  Stage::current().addTimer(this);
}

void Timer::stop() {
  running_ = false;
  if (auto* s = Stage::ifOpen()) s->removeTimer(this);
}

void Timer::reset() {
  stop();
  count_ = 0;
}

void Timer::advanceTo(double nowMs) {
  auto alive = alive_;  // a handler may destroy the timer
  while (running_ && nowMs >= due_) {
    ++count_;
    // Counted from the old due time, so a late call catches up: started at 0 with a delay of 100,
    // advancing to 250 ticks twice and leaves 300 due.
    due_ += delay_;
    bool last = repeat_ > 0 && count_ >= repeat_;
    if (last) running_ = false;
    onTick.emit();
    if (!*alive) return;
    if (last) {
      if (auto* s = Stage::ifOpen()) s->removeTimer(this);
      onComplete.emit();
      return;
    }
  }
}

}  // namespace kavela
