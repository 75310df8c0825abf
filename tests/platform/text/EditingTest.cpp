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
  // Shown when a case fails and also turned into the test's own name below, so it has to stay
  // distinct from the others even after its spaces and signs become underscores.
  const char* name;
  // Given through setText, which leaves the caret at the end. A case that edits elsewhere has to
  // begin with Left or Home.
  std::string start;
  std::vector<std::string> input;
  std::string text;
  // The caret is expected as the text before it, not as a number, so a case needs no count of
  // UTF-8 bytes: "あいX" stands for offset 7.
  std::string beforeCaret;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EditCase. Without it a failure would dump the struct's raw bytes.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

// Three emoji held together by two zero-width joiners: five code points in 18 bytes, yet one step
// for the caret and one BackSpace. These strings stand above kCases because its initialiser copies
// them, and globals of one file are built from top to bottom.
const std::string kFamily = "\U0001F469\u200D\U0001F469\u200D\U0001F467";  // woman woman girl
// Two regional indicators of four bytes each. Deleting by code point would leave half a flag
// behind.
const std::string kFlag = "\U0001F1EF\U0001F1F5";                              // JP
const std::string kThumb = "\U0001F44D\U0001F3FD";                             // with a skin tone

// Inputs build on each other within a case. In "undo takes back a paste" the first Ctrl+V replaces
// the selected あ with itself, the second makes ああ, and Ctrl+Z takes back only the second, leaving
// あ.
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
    // The desktop's keys: selection, Delete, Home and End, the clipboard, the field's own undo.
    {"shift and left select, typing replaces", "あいう", {"Shift+Left", "Shift+Left", "+X"}, "あX", "あX"},
    {"shift selects over an emoji family", "a" + kFamily, {"Shift+Left", "BackSpace"}, "a", "a"},
    {"left ends a selection at its start", "あいう", {"Shift+Left", "Shift+Left", "Left", "+X"}, "あXいう", "あX"},
    {"right ends a selection at its end", "あいう", {"Home", "Shift+Right", "Right", "+X"}, "あXいう", "あX"},
    {"ctrl+a selects everything", "あいう", {"Ctrl+A", "+X"}, "X", "X"},
    {"delete takes the character after the caret", "あいう", {"Home", "Delete"}, "いう", ""},
    {"delete takes a whole flag", kFlag + "旗", {"Home", "Delete"}, "旗", ""},
    {"delete at the end does nothing", "あ", {"Delete"}, "あ", "あ"},
    {"delete takes the selection", "あいう", {"Shift+Left", "Shift+Left", "Delete"}, "あ", "あ"},
    {"backspace takes the selection", "あいう", {"Home", "Shift+End", "BackSpace"}, "", ""},
    {"home and end go to the line's ends", "一行目\n二行目", {"Home", "+A", "End", "+B"}, "一行目\nA二行目B", "一行目\nA二行目B"},
    {"home on the first line", "一行目\n二行目", {"Home", "Left", "Home", "+A"}, "A一行目\n二行目", "A"},
    {"shift+home selects to the line's start", "あい\nうえ", {"Shift+Home", "+X"}, "あい\nX", "あい\nX"},
    {"copy and paste", "あい", {"Ctrl+A", "Ctrl+C", "End", "Ctrl+V"}, "あいあい", "あいあい"},
    {"cut and paste", "あいう", {"Shift+Left", "Ctrl+X", "Home", "Ctrl+V"}, "うあい", "う"},
    {"copy with nothing selected keeps the clipboard", "あい", {"Ctrl+A", "Ctrl+C", "End", "Ctrl+C", "Ctrl+V"}, "あいあい", "あいあい"},
    {"a composition replaces the selection", "あいう", {"Ctrl+A", "~か", "+漢"}, "漢", "漢"},
    {"undo takes back a run of typing", "あ", {"+い", "+う", "Ctrl+Z"}, "あ", "あ"},
    {"undo stops at a word's end", "", {"+a", "+b", "+ ", "+c", "+d", "Ctrl+Z"}, "ab ", "ab "},
    {"undo takes back deletions in a row", "あいう", {"BackSpace", "BackSpace", "Ctrl+Z"}, "あいう", "あいう"},
    {"undo brings back the selection", "あいう", {"Ctrl+A", "BackSpace", "Ctrl+Z", "+X"}, "X", "X"},
    {"undo takes back a paste", "あ", {"Ctrl+A", "Ctrl+C", "Ctrl+V", "Ctrl+V", "Ctrl+Z"}, "あ", "あ"},
    {"redo puts it back", "あ", {"+い", "Ctrl+Z", "Ctrl+Shift+Z"}, "あい", "あい"},
    {"ctrl+y redoes too", "あ", {"+い", "Ctrl+Z", "Ctrl+Y"}, "あい", "あい"},
    {"a new edit forgets the redo", "あ", {"+い", "Ctrl+Z", "+う", "Ctrl+Y"}, "あう", "あう"},
    {"undo with no history does nothing", "あ", {"Ctrl+Z"}, "あ", "あ"},
    {"keys the field does not know do nothing", "あ", {"Ctrl+B", "Alt+Left", "F1", "Tab", "Up"}, "あ", "あ"},
};

class TextFieldEditing : public TextTest, public ::testing::WithParamInterface<EditCase> {};

// Replays one case on a new field, checking after each input that the text is valid UTF-8 and the
// caret within it, then compares the final state. An ASSERT ends the case at the first input that
// breaks a rule, which its message names.
TEST_P(TextFieldEditing, EndsWithTheTextAndCaret) {
  const EditCase& c = GetParam();
  TextField& field = place(100, 100, 300, 200);
  // The text is set before the focus is taken. The focus must come before the loop, since keyboard
  // input reaches only the focused field.
  field.setText(c.start);
  field.focus();
  Keyboard& keyboard = Keyboard::current();
  for (const std::string& in : c.input) {
    // Only the first character decides, so the plus inside "Ctrl+A" still makes a key name. A lone
    // "~" passes an empty composition, which is how a case cancels one.
    if (in[0] == '+') keyboard.text(in.substr(1));
    else if (in[0] == '~') keyboard.editing(in.substr(1));
    else keyboard.key(in);
    ASSERT_TRUE(g_utf8_validate(field.text().data(), static_cast<gssize>(field.text().size()), nullptr))
        << "after " << in;
    // The caret is a byte offset and may equal the size, at the end of the text. Past that, the
    // substr below would throw instead of failing the comparison.
    ASSERT_LE(field.caret(), field.text().size());
  }
  EXPECT_EQ(field.text(), c.text);
  EXPECT_EQ(field.text().substr(0, field.caret()), c.beforeCaret);
}

class TextFieldKept : public TextTest {};

// GoogleTest takes only letters, digits and underscores in these names, and no duplicates: "ctrl+a
// selects everything" becomes ctrl_a_selects_everything.
INSTANTIATE_TEST_SUITE_P(Cases, TextFieldEditing, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string n;
  // The cast matters because std::isalnum is undefined for a negative char.
  for (char ch : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return n;
});

// The clipboard is the keyboard's backend's (the system's in the window), a stand-in without one.
TEST_F(TextFieldKept, TheClipboardGoesThroughTheBackend) {
  std::string system = "外から\nきた";
  std::vector<std::string> copied;
  // Both lambdas capture by reference: assigning to system later changes what the next paste
  // reads, and copied gathers each text the field hands out.
  Keyboard::current().setBackend({{}, {}, [&] { return system; }, [&](const std::string& t) { copied.push_back(t); }});
  TextField& field = place(0, 0, 200, 50);
  field.setMultiline(false);
  field.setText("いま");
  field.focus();
  Keyboard::current().key("Ctrl+V");
  EXPECT_EQ(field.text(), "いま外からきた") << "a single line takes no line break from a paste";
  Keyboard::current().key("Ctrl+A");
  Keyboard::current().key("Ctrl+X");
  // Comparing the whole vector also shows that the paste and Ctrl+A wrote nothing to the clipboard
  // and that the cut wrote once.
  EXPECT_EQ(copied, std::vector<std::string>{"いま外からきた"});
  EXPECT_EQ(field.text(), "");
  // The length of 8 is needed because the text holds a NUL, where a plain literal would end. On
  // pasting, the bad byte turns into U+FFFD and the NUL is dropped.
  system = std::string("bad\xff\0nul", 8);
  Keyboard::current().key("Ctrl+V");
  EXPECT_EQ(field.text(), "bad\uFFFDnul") << "the field's character rules hold for pasted text";
}

// The mouse: the caret goes where it touches (the end below the last line), a drag selects,
// a double tap selects a word.
TEST_F(TextFieldKept, TheMouseMovesTheCaretAndSelects) {
  // Touches are in stage coordinates. The field covers x 100 to 500 and y 100 to 300, so (101,
  // 110) is just inside its first line and (300, 250) is below its only line.
  TextField& field = place(100, 100, 400, 200);
  field.setText("hello world");
  field.focus();
  ASSERT_NE(field.ownRaster(1), nullptr);  // laid out where it is drawn
  tapAt(101, 110);
  EXPECT_EQ(field.caret(), 0u);
  EXPECT_EQ(field.selectedText(), "");
  tapAt(300, 250);
  EXPECT_EQ(field.caret(), field.text().size()) << "below the text is its end";
  ticks(30);  // not a double tap
  stage.touchBegin(0, {101, 110});
  stage.touchMove(0, {150, 112});
  // One unit inside the right edge and well past the last letter, so the selection runs to the
  // text's end.
  stage.touchMove(0, {499, 112});
  stage.touchEnd(0, {499, 112});
  EXPECT_EQ(field.selectedText(), "hello world");
  // Were the drag still followed, this move back to the start would empty the selection.
  stage.touchMove(0, {101, 112});  // the mouse moves on without its button
  EXPECT_EQ(field.selectedText(), "hello world");
  ticks(30);
  Keyboard::current().text("X");
  EXPECT_EQ(field.text(), "X");
  field.setText("hello world");
  ticks(30);
  // The new text needs a layout of its own before a tap can be matched to a letter.
  ASSERT_NE(field.ownRaster(1), nullptr);
  Ink ink = inkOf(*field.ownRaster(1));
  // "world" is the last five of eleven characters, so its middle lies near 8.5 / 11, about 0.77 of
  // the width. The raster is at scale 1, so its pixels add directly to the field's x of 100.
  double worldX = 100 + ink.left + 0.8 * ink.width();  // about the middle of "world"
  tapAt(worldX, 110);
  // Two ticks are short enough for a double tap, where the 30 used above keep taps apart.
  ticks(2);
  tapAt(worldX, 110);
  EXPECT_EQ(field.selectedText(), "world");
}



TEST_F(TextFieldKept, AnyValidTextRoundTripsExactly) {
  TextField& field = place(0, 0, 200, 50);
  // Each of these invites a well-meant change: composing e with its accent, turning \r\n into \n,
  // trimming the last line break or dropping the direction marks.
  const std::vector<std::string> texts = {"",
                                          "タップして文字を入力してね！",
                                          kFamily + kFlag + kThumb,
                                          "一行目\n二行目\r\n三行目\n",
                                          "e\u0301 \t tab",
                                          "\u202Eright to left\u202C",
                                          std::string(5000, 'x')};
  // One field takes them all in turn, so nothing of the previous text may remain either.
  for (const std::string& t : texts) {
    field.setText(t);
    EXPECT_EQ(field.text(), t);
    EXPECT_EQ(field.caret(), t.size());
  }
}

TEST_F(TextFieldKept, SetTextDropsTheCompositionAndTypedTextNeedsTheFocus) {
  TextField& field = place(0, 0, 200, 50);
  field.setText("前");
  Keyboard::current().text("無視");  // no field has the focus
  EXPECT_EQ(field.text(), "前");
  field.focus();
  Keyboard::current().editing("か");
  // Replaces the text while か is still being composed. The で that follows must land after 後, with
  // no trace of か.
  field.setText("後");
  EXPECT_EQ(field.composition(), "");
  Keyboard::current().text("で");
  EXPECT_EQ(field.text(), "後で");
}

TEST_F(TextFieldKept, SingleLineTakesNoLineBreaksFromTyping) {
  TextField& field = place(0, 0, 200, 50);
  field.setMultiline(false);
  field.focus();
  // Only the breaks are dropped. The characters around them are kept, so the input is not refused
  // as a whole.
  Keyboard::current().text("上\n下\r");
  EXPECT_EQ(field.text(), "上下");
}

TEST_F(TextFieldKept, OnlyThePlayersEditsRaiseOnChange) {
  TextField& field = place(0, 0, 200, 50);
  int changes = 0;
  Connection c = field.onChange.connect([&] { ++changes; });
  field.setText("あ");
  field.focus();
  Keyboard::current().editing("か");
  Keyboard::current().text("か");
  Keyboard::current().key("Left");
  // The caret stands between あ and か after Left, so this takes あ. Setting the text, composing and
  // moving the caret add nothing to the count.
  Keyboard::current().key("BackSpace");
  EXPECT_EQ(changes, 2);  // the commit and the deletion
}

TEST_F(TextFieldKept, TypingStopsAtTheMostBytesAndALongerTextIsCutAtAWholeCharacter) {
  TextField& field = place(0, 0, 200, 50);
  // The bound counts bytes, not characters, and each kana here takes three.
  field.setMaxBytes(10);
  field.focus();
  Keyboard::current().text("あいうえ");  // 12 bytes: the last whole character that fits is う
  EXPECT_EQ(field.text(), "あいう");
  // Nine bytes are held, so x fills the tenth and y is left out.
  Keyboard::current().text("xy");
  EXPECT_EQ(field.text(), "あいうx");
  Keyboard::current().text("z");
  EXPECT_EQ(field.text(), "あいうx") << "a full field takes nothing more";
  // The two deletions take x and then う, leaving six bytes, so え fits again and makes nine.
  Keyboard::current().key("BackSpace");
  Keyboard::current().key("BackSpace");
  Keyboard::current().text("え");
  EXPECT_EQ(field.text(), "あいえ");
  // Text set by the program is bound too: three kana make nine bytes and a fourth would make
  // twelve.
  field.setText("ゆめかわいい");
  EXPECT_EQ(field.text(), "ゆめか");
  EXPECT_EQ(field.caret(), field.text().size());
  // ゆ takes three of the four bytes. The one left over cannot hold part of め, so the cut falls
  // before it.
  field.setMaxBytes(4);
  EXPECT_EQ(field.text(), "ゆ") << "a lower bound cuts the text held";
}

}  // namespace
}  // namespace kavela::test
