#pragma once
#include <functional>
#include <string>

#include "platform/Signal.h"
#include "platform/text/KeyPress.h"

namespace kavela {

class DisplayObject;
class Notice;
class Stage;

// Where the window's notices show, one at a time, for a few seconds each: over the bottom of
// the stage, above the game, never in its pictures. A notice with something to do does it
// on a tap, or on its key (Ctrl+O) while it shows.
class NoticeBoard {
 public:
  static constexpr int kShownTicks = 150;  // five seconds
  static inline const KeyPress kKey{"O", true};

  // The notices are drawn as the topmost children of `layer` (on the stage).
  NoticeBoard(Stage& stage, DisplayObject& layer);
  ~NoticeBoard();
  NoticeBoard(const NoticeBoard&) = delete;
  NoticeBoard& operator=(const NoticeBoard&) = delete;

  // Shows `text` in place of the notice shown now; `act` (may be empty) is what its tap and
  // its key do.
  void show(const std::string& text, std::function<void()> act = {});
  // The same, with words made again in the language switched to while it shows.
  void show(std::function<std::string()> words, std::function<void()> act = {});
  void hide();
  const Notice* shown() const { return notice_; }

 private:
  void press(const KeyPress& key);

  Stage& stage_;
  DisplayObject& layer_;
  Notice* notice_ = nullptr;
  void showWords();

  std::function<void()> act_;
  std::function<std::string()> words_;
  int ticksLeft_ = 0;
  Connection tick_, tap_, gone_, keys_, switched_;
};

}  // namespace kavela
