#include "dressup/CommentBox.h"

#include "app/CommentLength.h"
#include "platform/DebugLog.h"

namespace kavela {

KAVELA_SYMBOL(InputComment, "InputComment");
KAVELA_SYMBOL(CommentBox, "CommentBox");

InputComment::InputComment() : TextField(kWidth, kHeight) {
  setFontSize(22);
  setColor({0x6a, 0x4a, 0x5c, 255});
  setMaxBytes(kLongestComment);
}

CommentBox::CommentBox() : Clip("CommentBox"), inputComment(bind<InputComment>("inputComment")) {}

void CommentBox::listenToKeyboard() {
  _keyboard.on(inputComment.onKeyboardActivate, [] { debugLog("キーボードだしたよ"); });
  _keyboard.on(inputComment.onKeyboardDeactivate, [] { debugLog("キーボードしまったよ"); });
}

}  // namespace kavela
