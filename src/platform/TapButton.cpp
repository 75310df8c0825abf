/*
 * Turns a tap handler on and off by holding or dropping its signal connection, for one button or a
 * whole set.
 */
#include "platform/TapButton.h"

#include <algorithm>

namespace kavela {

TapButton::TapButton(DisplayObject& target, std::function<void()> action)
    : target_(target), action_(std::move(action)) {}

void TapButton::arm() {
  if (!armed()) tap_ = target_.onTap.connect([this](const TouchEvent&) { action_(); });
}

TapButton& ButtonSet::add(DisplayObject& target, std::function<void()> action) {
  // Held by pointer: arm() captures the button's address and callers may keep the returned
  // reference, so a growing vector must not move it.
  buttons_.push_back(std::make_unique<TapButton>(target, std::move(action)));
  return *buttons_.back();
}

void ButtonSet::armAll() {
  for (auto& b : buttons_) b->arm();
}

void ButtonSet::disarmAll() {
  for (auto& b : buttons_) b->disarm();
}

bool ButtonSet::allArmed() const {
  return !buttons_.empty() && std::all_of(buttons_.begin(), buttons_.end(), [](auto& b) { return b->armed(); });
}

}  // namespace kavela
