#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/DisplayObject.h"

namespace kavela {

// An element that answers taps while armed. Screens disarm their buttons while an animation
// runs and arm them again when it is over; arming an armed button changes nothing.
class TapButton {
 public:
  TapButton(DisplayObject& target, std::function<void()> action);
  void arm();
  void disarm() { tap_.reset(); }
  bool armed() const { return tap_.connected(); }
  DisplayObject& target() const { return target_; }

 private:
  DisplayObject& target_;
  std::function<void()> action_;
  Connection tap_;
};

// Buttons that lock together: every tap of a tool bar disarms all of them until its action
// is over.
class ButtonSet {
 public:
  // Adds a button, disarmed.
  TapButton& add(DisplayObject& target, std::function<void()> action);
  void armAll();
  void disarmAll();
  // Whether every button is armed (and there is at least one).
  bool allArmed() const;
  void clear() { buttons_.clear(); }

 private:
  std::vector<std::unique_ptr<TapButton>> buttons_;
};

}  // namespace kavela
