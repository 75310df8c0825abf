/*
 * Keeps undo and redo as two stacks of whole looks around the current one.
 */
#include "dressup/LookHistory.h"

namespace kavela {

void LookHistory::begin(const OutfitState& look) {
  current_ = look;
  undo_.clear();
  redo_.clear();
}

bool LookHistory::note(const OutfitState& look) {
  if (look == current_) return false;
  undo_.push_back(current_);
  redo_.clear();
  current_ = look;
  return true;
}

std::optional<OutfitState> LookHistory::undo() {
  if (undo_.empty()) return std::nullopt;
  // With A, B and C noted in turn, one undo leaves A to undo, B current and C to redo.
  redo_.push_back(current_);
  current_ = undo_.back();
  undo_.pop_back();
  return current_;
}

std::optional<OutfitState> LookHistory::redo() {
  if (redo_.empty()) return std::nullopt;
  undo_.push_back(current_);
  current_ = redo_.back();
  redo_.pop_back();
  return current_;
}

}  // namespace kavela
