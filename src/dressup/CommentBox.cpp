/*
 * Translates between the comment a look stores and the words its field shows. The two differ only
 * for the first-run comment: shownAs gives it the current language's wording, and comment() maps
 * that wording back, so the stored value stays the same in every language.
 */
#include "dressup/CommentBox.h"

#include "look/CommentLength.h"
#include "look/OutfitState.h"
#include "platform/DebugLog.h"
#include "platform/text/ArtWords.h"
#include "platform/text/Language.h"

namespace kavela {

KAVELA_SYMBOL(InputComment, "InputComment");
KAVELA_SYMBOL(CommentBox, "CommentBox");

InputComment::InputComment() : TextField(kWidth, kHeight) {
  setFontSize(22);
  setColor({0x6a, 0x4a, 0x5c, 255});
  setMaxBytes(kLongestComment);
}

namespace {
const std::string& firstRunComment() {
  static const std::string text = OutfitState{}.dataText;
  return text;
}
}  // namespace

CommentBox::CommentBox() : Clip("CommentBox"), inputComment(bind<InputComment>("inputComment")) {
  // When the language switches, the field still holds the old wording, so it is compared with the
  // copy kept in before, which is then renewed for the next switch. A comment the player wrote
  // does not match and stays.
  _switched = onShownWordsSwitched().connect([this, before = shownAs(firstRunComment())]() mutable {
    std::string now = shownAs(firstRunComment());
    if (inputComment.text() == before) showComment(firstRunComment());
    before = now;
  });
}

std::string CommentBox::shownAs(const std::string& comment) {
  return comment == firstRunComment() ? tr("タップして文字を入力してね！") : comment;
}

void CommentBox::showComment(const std::string& comment) { inputComment.setText(shownAs(comment)); }

std::string CommentBox::comment() const {
  const std::string& text = inputComment.text();
  // Text typed exactly like the current prompt also reads back as the first-run comment.
  return text == shownAs(firstRunComment()) ? firstRunComment() : text;
}

void CommentBox::listenToKeyboard() {
  _keyboard.on(inputComment.onKeyboardActivate, [] { debugLog("キーボードだしたよ"); });
  _keyboard.on(inputComment.onKeyboardDeactivate, [] { debugLog("キーボードしまったよ"); });
}

}  // namespace kavela
