// Editing through the keyboard: typed text at the caret, whole characters deleted and stepped
// over (Japanese, emoji, emoji sequences), the IME's composition, and texts kept exactly.
#include <glib.h>

#include "TextTest.h"

namespace kavela::test {
namespace {

// One case: a field holding `start` (caret at its end) gets `input`, in order: "+abc" types
// abc, "~abc" composes abc with the IME, anything else is a key name. It ends holding `text`
// with `beforeCaret` before the caret.
struct EditCase {
  const char* name;
  std::string start;
  std::vector<std::string> input;
  std::string text;
  std::string beforeCaret;
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

const std::string kFamily = "\U0001F469\u200D\U0001F469\u200D\U0001F467";  // woman woman girl
const std::string kFlag = "\U0001F1EF\U0001F1F5";                              // JP
const std::string kThumb = "\U0001F44D\U0001F3FD";                             // with a skin tone

const std::vector<EditCase> kCases = {
    {"types at the end", "タップして", {"+文字を"}, "タップして文字を", "タップして文字を"},
    {"types in the middle", "あいう", {"Left", "+X"}, "あいXう", "あいX"},
    {"types at the start", "あいう", {"Left", "Left", "Left", "+「"}, "「あいう", "「"},
    {"backspace takes one kana", "あいう", {"BackSpace"}, "あい", "あい"},
    {"backspace inside the text", "あいう", {"Left", "BackSpace"}, "あう", "あ"},
    {"backspace takes a whole emoji", "a\U0001F600", {"BackSpace"}, "a", "a"},
    {"backspace takes a joined emoji family", "x" + kFamily, {"BackSpace"}, "x", "x"},
    {"backspace takes a flag", "旗" + kFlag, {"BackSpace"}, "旗", "旗"},
    {"backspace takes an emoji with its skin tone", kThumb + kThumb, {"BackSpace"}, kThumb, kThumb},
    {"backspace takes an accent with its letter", "cafe\u0301", {"BackSpace"}, "caf", "caf"},
    {"left steps over an accented letter", "e\u0301", {"Left", "+X"}, "Xe\u0301", "X"},
    {"backspace at the start does nothing", "あ", {"Left", "BackSpace", "BackSpace"}, "あ", ""},
    {"backspace on an empty text does nothing", "", {"BackSpace"}, "", ""},
    {"left stops at the start", "あい", {"Left", "Left", "Left", "Left"}, "あい", ""},
    {"right stops at the end", "あい", {"Left", "Right", "Right", "Right"}, "あい", "あい"},
    {"left and right step over an emoji family", "a" + kFamily + "b", {"Left", "Left", "+X"}, "aX" + kFamily + "b", "aX"},
    {"right steps over an emoji family", kFamily + "b", {"Left", "Left", "Right", "+X"}, kFamily + "Xb", kFamily + "X"},
    {"return breaks the line", "一行目", {"Return", "+二行目"}, "一行目\n二行目", "一行目\n二行目"},
    {"a composition is not yet text", "あ", {"~か"}, "あ", "あ"},
    {"a commit replaces the composition", "あ", {"~かん", "~漢", "+漢"}, "あ漢", "あ漢"},
    {"keys wait while the IME composes", "あい", {"~か", "BackSpace", "Left"}, "あい", "あい"},
    {"a cancelled composition leaves the text", "あ", {"~か", "~", "BackSpace"}, "", ""},
    {"typed bytes that are not UTF-8 become U+FFFD", "", {"+a\xff"}, "a\uFFFD", "a\uFFFD"},
    {"each byte of a cut-off character becomes U+FFFD", "", {"+\xe3\x81"}, "\uFFFD\uFFFD", "\uFFFD\uFFFD"},
};

class TextFieldEditing : public TextTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(TextFieldEditing, EndsWithTheTextAndCaret) {
  const EditCase& c = GetParam();
  TextField& field = place(100, 100, 300, 200);
  field.setText(c.start);
  field.focus();
  Keyboard& keyboard = Keyboard::get();
  for (const std::string& in : c.input) {
    if (in[0] == '+') keyboard.text(in.substr(1));
    else if (in[0] == '~') keyboard.editing(in.substr(1));
    else keyboard.key(in);
    ASSERT_TRUE(g_utf8_validate(field.text().data(), static_cast<gssize>(field.text().size()), nullptr))
        << "after " << in;
    ASSERT_LE(field.caret(), field.text().size());
  }
  EXPECT_EQ(field.text(), c.text);
  EXPECT_EQ(field.text().substr(0, field.caret()), c.beforeCaret);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextFieldEditing, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string n;
  for (char ch : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return n;
});

class TextFieldKept : public TextTest {};

TEST_F(TextFieldKept, AnyValidTextRoundTripsExactly) {
  TextField& field = place(0, 0, 200, 50);
  const std::vector<std::string> texts = {"",
                                          "タップして文字を入力してね！",
                                          kFamily + kFlag + kThumb,
                                          "一行目\n二行目\r\n三行目\n",
                                          "e\u0301 \t tab",
                                          "\u202Eright to left\u202C",
                                          std::string(5000, 'x')};
  for (const std::string& t : texts) {
    field.setText(t);
    EXPECT_EQ(field.text(), t);
    EXPECT_EQ(field.caret(), t.size());
  }
}

TEST_F(TextFieldKept, SetTextDropsTheCompositionAndTypedTextNeedsTheFocus) {
  TextField& field = place(0, 0, 200, 50);
  field.setText("前");
  Keyboard::get().text("無視");  // no field has the focus
  EXPECT_EQ(field.text(), "前");
  field.focus();
  Keyboard::get().editing("か");
  field.setText("後");
  EXPECT_EQ(field.composition(), "");
  Keyboard::get().text("で");
  EXPECT_EQ(field.text(), "後で");
}

TEST_F(TextFieldKept, SingleLineTakesNoLineBreaksFromTyping) {
  TextField& field = place(0, 0, 200, 50);
  field.setMultiline(false);
  field.focus();
  Keyboard::get().text("上\n下\r");
  EXPECT_EQ(field.text(), "上下");
}

TEST_F(TextFieldKept, OnlyThePlayersEditsRaiseOnChange) {
  TextField& field = place(0, 0, 200, 50);
  int changes = 0;
  Connection c = field.onChange.connect([&] { ++changes; });
  field.setText("あ");
  field.focus();
  Keyboard::get().editing("か");
  Keyboard::get().text("か");
  Keyboard::get().key("Left");
  Keyboard::get().key("BackSpace");
  EXPECT_EQ(changes, 2);  // the commit and the deletion
}

TEST_F(TextFieldKept, TypingStopsAtTheMostBytesAndALongerTextIsCutAtAWholeCharacter) {
  TextField& field = place(0, 0, 200, 50);
  field.setMaxBytes(10);
  field.focus();
  Keyboard::get().text("あいうえ");  // 12 bytes: the last whole character that fits is う
  EXPECT_EQ(field.text(), "あいう");
  Keyboard::get().text("xy");
  EXPECT_EQ(field.text(), "あいうx");
  Keyboard::get().text("z");
  EXPECT_EQ(field.text(), "あいうx") << "a full field takes nothing more";
  Keyboard::get().key("BackSpace");
  Keyboard::get().key("BackSpace");
  Keyboard::get().text("え");
  EXPECT_EQ(field.text(), "あいえ");
  field.setText("ゆめかわいい");
  EXPECT_EQ(field.text(), "ゆめか");
  EXPECT_EQ(field.caret(), field.text().size());
  field.setMaxBytes(4);
  EXPECT_EQ(field.text(), "ゆ") << "a lower bound cuts the text held";
}

}  // namespace
}  // namespace kavela::test
