#pragma once
#include <optional>
#include <vector>

#include "look/OutfitState.h"

namespace kavela {

// The changes of the look during one visit to the dress-up screen, for undo and redo. It holds
// the look as shown now and the whole looks before it (undo) and after it (redo). A new change
// forgets what could be redone.
class LookHistory {
 public:
  // A new visit: the look it begins with, nothing to undo or redo.
  void begin(const OutfitState& look);
  // The look as it is now; a look other than the last one noted is a change. True if it was.
  bool note(const OutfitState& look);
  // The look to go back (or forward) to, which becomes the one shown; empty when there is none.
  std::optional<OutfitState> undo();
  std::optional<OutfitState> redo();
  // The look as the doll shows it after going back or forward, when putting it on adjusted it.
  void shown(const OutfitState& look) { current_ = look; }

  bool canUndo() const { return !undo_.empty(); }
  bool canRedo() const { return !redo_.empty(); }
  int undoSteps() const { return static_cast<int>(undo_.size()); }
  int redoSteps() const { return static_cast<int>(redo_.size()); }
  const OutfitState& current() const { return current_; }

 private:
  OutfitState current_;
  std::vector<OutfitState> undo_;
  std::vector<OutfitState> redo_;
};

}  // namespace kavela
