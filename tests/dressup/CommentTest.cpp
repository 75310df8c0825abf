// The comment panel through the tool bar: its toggle, the keyboard's lines, and the text that
// reaches the hub only when the panel closes.
#include "DressUpFixture.h"
#include "look/CommentLength.h"
#include "platform/text/Language.h"
#include "app/Home.h"
#include "platform/text/Keyboard.h"

namespace kavela::testing {
namespace {

// Drives the comment panel by taps and follows the comment from the text field to the hub's
// dataText, and from there to the save record. Closing the panel moves the text to the hub; the
// record is read after leaveDressUp(). The tests fill the field directly with setText() and
// insert(), or through Keyboard once a tap has given it the keys.
class Comment : public DressUpFixture {
 protected:
  // A failed ASSERT returns from this helper only; the calling test goes on.
  void openPanel() {
    ASSERT_TRUE(tap("home.atChange.menuBs.cmtBoxButton"));
    ticks(4);
    ASSERT_TRUE(atChange().commentBox.shown());
  }
  void closePanel() {
    ASSERT_TRUE(tap("home.atChange._closeCmtBox"));
    ticks(4);
  }
  // Looked up afresh on each call, because closing the panel takes the toggle away; null when
  // there is none.
  Clip* toggle() { return dynamic_cast<Clip*>(screenPart("cmtVchoice")); }
};

TEST_F(Comment, TheToggleFlipsWhetherPhotosShowTheCommentWithAClick) {
  enterDressUp();
  openPanel();
  ASSERT_NE(toggle(), nullptr);
  EXPECT_DOUBLE_EQ(toggle()->x, 95);
  EXPECT_DOUBLE_EQ(toggle()->y, -411);
  EXPECT_EQ(toggle()->currentLabel(), "cmtOn");
  EXPECT_TRUE(logged("CmtVchoice初期化"));
  struct Step {
    const char* label;
    bool dataCV;
  };
  // An odd number of taps ends on cmtOff, so the reopened toggle must have read dataCV rather than
  // started again on cmtOn.
  const Step steps[] = {{"cmtOff", false}, {"cmtOn", true}, {"cmtOff", false}};
  int clicks = plays("Select02");
  for (const Step& step : steps) {
    ASSERT_TRUE(tap("home.atChange.cmtVchoice.cmtVbutton"));
    EXPECT_EQ(toggle()->currentLabel(), step.label);
    EXPECT_EQ(hub().dataCV, step.dataCV);
    EXPECT_EQ(plays("Select02"), ++clicks);
  }
  closePanel();
  EXPECT_EQ(toggle(), nullptr) << "the toggle lives only while the panel is open";
  EXPECT_TRUE(logged("CmtVchoiceリスナー解除"));
  openPanel();
  EXPECT_EQ(toggle()->currentLabel(), "cmtOff") << "a new toggle opens on dataCV";
}

TEST_F(Comment, TypedTextReachesTheHubOnlyWhenThePanelCloses) {
  enterDressUp();
  const std::string before = hub().dataText;
  openPanel();
  TextField& field = atChange().commentBox.inputComment;
  EXPECT_EQ(field.text(), CommentBox::shownAs(before));
  ASSERT_TRUE(tap("home.atChange.commentBox.inputComment"));
  EXPECT_TRUE(logged("キーボードだしたよ"));
  // Emptied first, so that the inserted line is the whole comment and can be compared exactly.
  field.setText("");
  field.insert("きょうのコーデ♡");
  EXPECT_EQ(hub().dataText, before);
  closePanel();
  EXPECT_TRUE(logged("キーボードしまったよ"));
  EXPECT_EQ(hub().dataText, "きょうのコーデ♡");
  EXPECT_FALSE(atChange().commentBox.visible);
  EXPECT_EQ(screenPart("_closeCmtBox"), nullptr);
  EXPECT_TRUE(toolBarAnswers());

  // Cleared and closed: an empty comment is stored.
  openPanel();
  atChange().commentBox.inputComment.setText("");
  closePanel();
  EXPECT_EQ(hub().dataText, "");
}

// The first-run comment reads in the player's language; the look keeps the game's own value
// until the player writes another.
TEST_F(Comment, TheFirstRunCommentShowsInEnglishAndIsKeptAsItIs) {
  const std::string firstRun = OutfitState{}.dataText;
  // The destructor puts the language back even when a failed ASSERT leaves the test early, so
  // later tests don't inherit English.
  struct LanguageAfter {
    std::string was = shownLanguage();
    ~LanguageAfter() { setShownLanguage(was); }
  } after;
  setShownLanguage("en");
  enterDressUp();
  openPanel();
  TextField& field = atChange().commentBox.inputComment;
  EXPECT_EQ(field.text(), "Tap here and write a comment!");
  // Nothing was typed, so closing must not store the English wording over the game's own value.
  closePanel();
  EXPECT_EQ(hub().dataText, firstRun) << "shown in English, kept as it was";
  openPanel();
  ASSERT_TRUE(tap("home.atChange.commentBox.inputComment"));
  // The caret goes to the end first, so the smiley is appended to the text shown.
  Keyboard::current().key("End");
  Keyboard::current().text(" :)");
  closePanel();
  EXPECT_EQ(hub().dataText, "Tap here and write a comment! :)") << "what the player wrote is theirs";
  leaveDressUp();
  EXPECT_EQ(std::get<std::string>(savedRecord().at("dataTextl_01")), "Tap here and write a comment! :)");

  setShownLanguage("ja");
  // The player's comment from above is replaced by the first-run value, which in Japanese is shown
  // unchanged.
  hub().dataText = firstRun;
  enterDressUp();
  EXPECT_EQ(atChange().commentBox.inputComment.text(), firstRun);
}

TEST_F(Comment, TheNextVisitShowsTheStoredText) {
  enterDressUp();
  openPanel();
  atChange().commentBox.inputComment.setText("またね");
  closePanel();
  leaveDressUp();
  enterDressUp();
  EXPECT_EQ(atChange().commentBox.inputComment.text(), "またね");
  EXPECT_EQ(std::get<std::string>(savedRecord().at("dataTextl_01")), "またね");
}

TEST_F(Comment, TheFieldStopsTakingTextAtTheLongestCommentTheGameKeeps) {
  enterDressUp();
  openPanel();
  ASSERT_TRUE(tap("home.atChange.commentBox.inputComment"));
  TextField& field = atChange().commentBox.inputComment;
  field.setText("");
  const std::string line = "きょうのコーデ♡\n";
  // Counts the bytes offered, not those accepted, so the loop ends although the full field refuses
  // more; each line is 25 bytes in UTF-8.
  for (size_t typed = 0; typed < kLongestComment + 1000; typed += line.size()) Keyboard::current().text(line);
  EXPECT_LE(field.text().size(), kLongestComment);
  // A UTF-8 character takes at most four bytes, so a field with four or more free could have held
  // another.
  EXPECT_GT(field.text().size(), kLongestComment - 4) << "it fills up to the last whole character";
  ticks(2);  // drawn, focused, at the caret
  closePanel();
  EXPECT_EQ(hub().dataText, field.text());
}

}  // namespace
}  // namespace kavela::testing
