#pragma once
#include "platform/Clip.h"
#include "platform/ListenerGroup.h"
#include "platform/text/TextField.h"

namespace kavela {

// The comment field: the box the player types the comment into. Its symbol's art is the
// writing area; the field itself draws the text in the game's rounded font.
class InputComment : public TextField {
 public:
  static constexpr double kWidth = 252, kHeight = 186;  // the writing area of the art
  InputComment();
  std::string kind() const override { return "InputComment"; }
};

// The comment box of the dress-up screen, with its field `inputComment`. Hidden but while the
// comment panel is open, and in whole-screen photos when the player chose to show it.
class CommentBox : public Clip {
 public:
  CommentBox();
  InputComment& inputComment;

  // The comment shown in the field, and the comment the field holds. The first-run comment
  // shows in the player's language (in English, its English reading; a language switched
  // reads it anew) while the look keeps its value until the player writes another.
  void showComment(const std::string& comment);
  std::string comment() const;
  static std::string shownAs(const std::string& comment);

  // While the comment panel is open, the keyboard's coming and going is written to the log.
  void listenToKeyboard();
  void stopListeningToKeyboard() { _keyboard.clear(); }

 private:
  ListenerGroup _keyboard;
  Connection _switched;
};

}  // namespace kavela
