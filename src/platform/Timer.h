#pragma once
#include <memory>

#include "platform/Signal.h"

namespace kavela {

// A timer in milliseconds on the engine clock. A one-shot timer has a repeat count of 1;
// at the end of each period it sends a tick, and after the last one its completion.
class Timer {
 public:
  explicit Timer(double delayMs, int repeatCount = 1);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  void start();
  void stop();
  // Stops the timer and sets its count back, so it can be started again.
  void reset();
  bool running() const { return running_; }
  int currentCount() const { return count_; }
  double delay() const { return delay_; }
  // The engine time of its next tick, while running.
  double dueMs() const { return due_; }

  Signal<> onTick;
  Signal<> onComplete;

  // Called by the stage when its clock moved.
  void advanceTo(double nowMs);

 private:
  double delay_;
  int repeat_;
  int count_ = 0;
  bool running_ = false;
  double due_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace kavela
