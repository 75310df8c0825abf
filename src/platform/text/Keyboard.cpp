/*
 * Routes typed text, IME compositions and keys to the one text field that has the focus, and moves
 * that focus between fields. Taking the focus releases the previous field, then watches touches,
 * tells the new field, raises the host's keyboard and emits the activation event.
 */
#include "platform/text/Keyboard.h"

#include "platform/Stage.h"
#include "platform/text/TextField.h"

namespace kavela {

Keyboard& Keyboard::current() {
  static Keyboard keyboard;
  return keyboard;
}

void Keyboard::text(const std::string& typed) {
  if (focused_) focused_->insert(typed);
}

void Keyboard::editing(const std::string& composing) {
  if (focused_) focused_->setComposition(composing);
}

void Keyboard::key(const std::string& name) {
  auto press = KeyPress::parse(name);
  if (focused_) {
    if (press) focused_->key(*press);
    return;
  }
  if (press) onKeyDown.emit(*press);
}

void Keyboard::focus(TextField& field) {
  if (focused_ == &field || !field.stage()) return;
  // Listeners run inside this call and may focus another field, which then keeps the focus.
  if (focused_) unfocus(*focused_);
  // A deactivation listener may have moved things around: focus only a field still on the stage.
  if (focused_ || !field.stage()) return;
  focused_ = &field;
  touchWatch_ = field.stage()->onAnyTouchBegin.connect([this](DisplayObject* hit) {
    if (focused_ && !(hit && focused_->contains(*hit))) unfocus(*focused_);
  });
  field.focusChanged(true);
  if (backend_.start) backend_.start(field.stageBox());
  field.onKeyboardActivate.emit();
}

void Keyboard::unfocus(TextField& field) {
  if (focused_ != &field) return;
  // Cleared before anyone is told, so a listener that calls unfocus again for this field returns
  // at once.
  focused_ = nullptr;
  touchWatch_.reset();
  field.focusChanged(false);
  if (backend_.stop) backend_.stop();
  field.onKeyboardDeactivate.emit();
}

void Keyboard::forget(TextField& field) {
  if (focused_ != &field) return;
  focused_ = nullptr;
  touchWatch_.reset();
  if (backend_.stop) backend_.stop();
}

}  // namespace kavela
