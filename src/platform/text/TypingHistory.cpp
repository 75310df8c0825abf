/*
 * Keeps whole-field snapshots on two stacks: undo and redo swap the caller's state with the top of
 * one and push it on the other.
 */
#include "platform/text/TypingHistory.h"

#include <utility>

namespace kavela {

void TypingHistory::before(Edit kind, const State& now) {
  redo_.clear();
  // The snapshot pushed when the run began already covers this edit.
  if (run_ && kind == last_ && kind != Edit::Other) return;
  undo_.push_back(now);
  if (undo_.size() > kMostSteps) undo_.erase(undo_.begin());
  last_ = kind;
  run_ = kind != Edit::Other;
}

bool TypingHistory::undo(State& now) {
  if (undo_.empty()) return false;
  redo_.push_back(std::exchange(now, std::move(undo_.back())));
  undo_.pop_back();
  // The next edit, even of the same kind, then pushes its own step.
  run_ = false;
  return true;
}

bool TypingHistory::redo(State& now) {
  if (redo_.empty()) return false;
  undo_.push_back(std::exchange(now, std::move(redo_.back())));
  redo_.pop_back();
  run_ = false;
  return true;
}

void TypingHistory::clear() {
  undo_.clear();
  redo_.clear();
  run_ = false;
}

}  // namespace kavela
