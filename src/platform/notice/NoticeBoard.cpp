/*
 * Runs the life of one notice at a time on a layer: places it, counts its ticks down, does its
 * action on a tap or key, and makes it again when the language switches. hide(), which the
 * countdown also uses, only removes the notice from the layer; the onRemoved handler then clears
 * the board's state, so a removal made elsewhere is covered too.
 */
#include "platform/notice/NoticeBoard.h"

#include "platform/Stage.h"
#include "platform/notice/Notice.h"
#include "platform/text/Keyboard.h"
#include "platform/text/Language.h"

namespace kavela {

namespace {
constexpr double kFromBottom = 70;  // the notice's middle, above the stage's bottom edge
}

NoticeBoard::NoticeBoard(Stage& stage, DisplayObject& layer) : stage_(stage), layer_(layer) {
  keys_ = Keyboard::current().onKeyDown.connect([this](const KeyPress& key) { press(key); });
  switched_ = onShownWordsSwitched().connect([this] { showWords(); });
}

NoticeBoard::~NoticeBoard() {
  gone_.reset();
  if (notice_) layer_.detachChild(*notice_);
}

void NoticeBoard::show(std::function<std::string()> words, std::function<void()> act) {
  show(words(), std::move(act));
  // Kept only after the other show() has run, because its hide() clears words_ along with the old
  // notice.
  words_ = std::move(words);
}

// The notice shown, in the words of the language switched to, for the rest of its time.
void NoticeBoard::showWords() {
  if (!notice_ || !words_) return;
  // Saved because show() starts the count at kShownTicks again.
  int left = ticksLeft_;
  show(words_, act_);
  ticksLeft_ = left;
}

void NoticeBoard::show(const std::string& text, std::function<void()> act) {
  hide();
  notice_ = &layer_.add(std::make_unique<Notice>(text));
  Point at = layer_.globalToLocal({stage_.stageWidth() / 2.0, stage_.stageHeight() - kFromBottom});
  notice_->x = at.x;
  notice_->y = at.y;
  act_ = std::move(act);
  ticksLeft_ = kShownTicks;
  tick_ = notice_->onTick.connect([this] {
    if (--ticksLeft_ <= 0) hide();
  });
  if (act_) {
    tap_ = notice_->onTap.connect([this](const TouchEvent&) {
      // A copy, since the action may hide the notice, which empties act_ while it runs.
      auto act = act_;
      act();
    });
  }
  gone_ = notice_->onRemoved.connect([this] {
    tick_.reset();
    tap_.reset();
    gone_.reset();
    notice_ = nullptr;
    act_ = nullptr;
    words_ = nullptr;
  });
}

void NoticeBoard::hide() {
  if (notice_) layer_.removeChild(*notice_);
}

void NoticeBoard::press(const KeyPress& key) {
  if (key == kKey && notice_ && act_) {
    auto act = act_;
    act();
  }
}

}  // namespace kavela
