/*
 * Turns key presses into moves and taps of the focus ring, and owns the opening and closing of the
 * help. Presses come from the keyboard's signal or straight through press(). While the help is up
 * the ring is marked covered, and help_ is null whenever no help is open.
 */
#include "platform/KeyPlay.h"

#include "platform/KeyHelp.h"
#include "platform/Stage.h"
#include "platform/text/KeyPress.h"
#include "platform/text/Keyboard.h"
#include "platform/text/Language.h"

namespace kavela {

KeyPlay::KeyPlay(Stage& stage, DisplayObject& layer, std::function<DisplayObject*()> closeButton)
    : stage_(stage), layer_(layer), closeButton_(std::move(closeButton)), ring_(stage, layer) {
  keys_ = Keyboard::current().onKeyDown.connect([this](const KeyPress& key) { press(key); });
  // The key list open when the language switches is made again in its words.
  switched_ = onShownWordsSwitched().connect([this] {
    // Two toggles close the old help and build a new one; a closed help stays closed.
    if (!help_) return;
    toggleHelp();
    toggleHelp();
  });
}

KeyPlay::~KeyPlay() {
  // Disconnected first, so that detaching the help cannot call back into an object being
  // destroyed.
  helpGone_.reset();
  if (help_) layer_.detachChild(*help_);
}

bool KeyPlay::helpShown() const { return help_ != nullptr; }

void KeyPlay::press(const KeyPress& key) {
  const std::string& k = key.key;
  if (key.ctrl || key.alt || keysBeside_) return;  // shortcuts belong to the game's screens
  // Shift has a meaning only with Tab; with the other keys the press is dropped.
  if (k == "Tab") key.shift ? ring_.previous() : ring_.next();
  else if (key.shift) return;
  else if (k == "Up") ring_.toward(Toward::Up);
  else if (k == "Down") ring_.toward(Toward::Down);
  else if (k == "Left") ring_.toward(Toward::Left);
  else if (k == "Right") ring_.toward(Toward::Right);
  else if (k == "Return" || k == "space") ring_.tap();
  else if (k == "F1") toggleHelp();
  else if (k == "Escape") {
    // An open help takes Esc first, so closing what lies beneath needs a second press.
    if (help_) toggleHelp();
    else if (DisplayObject* close = closeButton_ ? closeButton_() : nullptr) ring_.tap(*close);
  }
}

// The help shows in the middle of the stage, above the focus ring.
void KeyPlay::toggleHelp() {
  if (help_) {
    helpGone_.reset();
    layer_.removeChild(*help_);
    help_ = nullptr;
    ring_.setCovered(false);
    return;
  }
  ring_.setCovered(true);
  help_ = &layer_.add(std::make_unique<KeyHelp>());
  Point middle = layer_.globalToLocal({stage_.stageWidth() / 2.0, stage_.stageHeight() / 2.0});
  help_->x = middle.x;
  help_->y = middle.y;
  // Covers a removal that did not come from toggleHelp(), which drops this connection before
  // removing the help itself.
  helpGone_ = help_->onRemoved.connect([this] {
    helpGone_.reset();
    help_ = nullptr;
    ring_.setCovered(false);
  });
}

}  // namespace kavela
