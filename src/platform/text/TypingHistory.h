#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace kavela {

// A text field's own undo and redo of the player's typing: the text with its caret and
// selection before each edit. A run of typed characters up to a space or line break, or of
// deletions in a row, goes back in one step, as desktop text fields do.
class TypingHistory {
 public:
  struct State {
    std::string text;
    size_t caret = 0, anchor = 0;
  };
  enum class Edit { Typing, Deleting, Other };

  // Before an edit of `kind`, with the field as it is: a new step unless it goes on the run
  // of the last one. Forgets what could be redone.
  void before(Edit kind, const State& now);
  // A caret move, a click or the end of a word ends the run.
  void breakRun() { run_ = false; }
  bool undo(State& now);
  bool redo(State& now);
  void clear();

 private:
  static constexpr size_t kMostSteps = 200;
  std::vector<State> undo_, redo_;
  Edit last_ = Edit::Other;
  bool run_ = false;
};

}  // namespace kavela
