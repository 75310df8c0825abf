// Undo and redo in the dressing room through the keyboard: random visits of taps on the tool
// bar and the panels mixed with Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y, checked after every step
// against a dressing room set up afresh from the hub's look; and when keys do nothing.
#include <random>

#include "DollState.h"
#include "DressUpFixture.h"
#include "look/SaveRecord.h"
#include "dressup/CommentBox.h"
#include "platform/text/Keyboard.h"
#include "platform/text/TextField.h"

namespace kavela::testing {
namespace {

// The random test drives the dressing room by taps and key presses while it keeps two stacks of
// looks of its own, and the hub, the doll and the panels must agree with them after each step. A
// tap is followed by a wait for idle, an update of the stacks and a check, in that order, because
// undo does nothing while an action runs and the stacks take their new entry from the hub. The
// fixed tests cover what the random steps leave out: a key pressed during an action, a focused
// text field, and a second visit.
class Undo : public DressUpFixture {
 protected:
  void press(const std::string& key) { Keyboard::current().key(key); }
  // A failed ASSERT returns only from this helper, so after a timeout the caller runs on with the
  // test marked as failed.
  void waitIdle() { ASSERT_GE(tickUntil([&] { return atChange().idle(); }, 120), 0); }

  // The doll shows exactly what a fresh visit in the hub's look would show.
  void expectFreshDoll(const std::string& step) {
    // This is a copy, so it still holds the earlier look if setting up the fresh doll writes to
    // the hub.
    const OutfitState look = hub();
    auto shown = dollState(atChange());
    auto fresh = freshDollState(hub());
    EXPECT_TRUE(shown == fresh) << step << "\n" << describe(shown, fresh);
    EXPECT_TRUE(static_cast<const OutfitState&>(hub()) == look) << step << ": a fresh set-up moved the look";
  }

  // An open panel stands on the look: the chooser on the garment's variant, the strips on
  // their positions, the colour sets on the colours.
  void expectPanelsFollow(const std::string& step) {
    AtChange& s = atChange();
    // With no chooser on the screen the cast gives null and the check is skipped. Five garments
    // share this chooser, so the backdrop that is not null tells which field of the look it must
    // match.
    if (auto* chooser = dynamic_cast<Clip*>(screenPart("_clothCCAll")))
      for (auto [backdrop, field] : {std::pair{s.changeOuter, &OutfitState::ccOtFNo}, {s.changeOnepeace, &OutfitState::ccOnFNo},
                                     {s.changeTops, &OutfitState::ccTFNo}, {s.changeBottoms, &OutfitState::ccBFNo},
                                     {s.changeSocks, &OutfitState::ccSoFNo}})
        if (backdrop) { EXPECT_EQ(chooser->currentLabel(), hub().*field) << step; }
    if (auto* chooser = dynamic_cast<Clip*>(screenPart("_clothCCSH"))) { EXPECT_EQ(chooser->currentLabel(), hub().ccShFNo) << step; }
    // The strips and colour sets are read whether or not their panel is open, so undo has to move
    // them in a closed editor too.
    EXPECT_EQ(s.faceEditer.sctEyebrrows.currentLabel(), hub().dataSEb) << step;
    EXPECT_EQ(s.faceEditer.sctEyes.currentLabel(), hub().dataSEs) << step;
    EXPECT_EQ(s.faceEditer.sctMouth.currentLabel(), hub().dataSMth) << step;
    EXPECT_EQ(s.faceEditer.sctEffect1.currentLabel(), hub().dataSEf1) << step;
    EXPECT_EQ(s.faceEditer.sctEffect2.currentLabel(), hub().dataSEf2) << step;
    const std::string hair = hub().dataHrC;
    // Any name other than black or white counts as yellow. For "black" the set hairBset must show
    // the label "hrcBOn".
    const char letter = hair == "black" ? 'B' : hair == "white" ? 'W' : 'Y';
    EXPECT_EQ(label(std::string("colorEditer.hair") + letter + "set"), std::string("hrc") + letter + "On") << step;
  }
};

// This table and the next two are read with the same index: 3 gives Tops, the prefix "mt" and 11
// cards, mt00 to mt10.
const char* kCategories[] = {"Hair", "Outer", "Onepeace", "Tops", "Bottoms", "Socks", "Shoes"};
const char* kItemPrefixes[] = {"mh", "mot", "mon", "mt", "mb", "mso", "msh"};
const int kItems[] = {10, 10, 9, 11, 10, 10, 11};
// The length, 10, is passed by hand to visitEditor, as is the 9 of the colour sets, so a change
// here needs the same change there.
const char* kArrows[] = {"btnLtEyebrrows", "btnRtEyebrrows", "btnLtEyes",    "btnRtEyes",    "btnLtMouth",
                         "btnRtMouth",     "btnLtEffect1",   "btnRtEffect1", "btnLtEffect2", "btnRtEffect2"};
const char* kColourSets[] = {"skinBset.skinBtnB", "skinYset.skinBtnY", "skinWset.skinBtnW",
                             "eyesBset.eyesBtnB", "eyesYset.eyesBtnY", "eyesWset.eyesBtnW",
                             "hairBset.hairBtnB", "hairYset.hairBtnY", "hairWset.hairBtnW"};

class RandomUndo : public Undo, public ::testing::WithParamInterface<unsigned> {
 protected:
  // The seed is the test's parameter, so a failing seed can be run again with the same choices.
  std::mt19937 random{GetParam()};
  // Both ends of the distribution are included, so the result runs from 0 to n - 1 and n must be
  // at least 1.
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

  // The looks of the visit as the player made them: the last is shown; `undone` can be redone.
  std::vector<OutfitState> made;
  std::vector<OutfitState> undone;
  int step = 0;

  // A tap may leave the look as it was, as with a card already worn, and then it is no undo step
  // and what can be redone stays. With made A, B and undone C, a tap that gives D leaves made A,
  // B, D and undone empty.
  void changed() {
    if (!(static_cast<const OutfitState&>(hub()) == made.back())) {
      made.push_back(hub());
      undone.clear();
    }
  }
  // The hub is compared with the expected look first, then the doll and the panels with the hub,
  // so a failure shows which of them went astray.
  void check(const std::string& what) {
    const std::string name = "step " + std::to_string(++step) + " " + what;
    EXPECT_TRUE(static_cast<const OutfitState&>(hub()) == made.back()) << name;
    expectFreshDoll(name);
    expectPanelsFollow(name);
  }
  // One key in three undoes and two redo. From made A, B, C an undo gives A, B with C in undone,
  // and a redo takes C back. The start is never popped, and a key with nothing to undo or redo
  // must leave the look alone, which the check then proves.
  void undoOrRedo() {
    int key = pick(3);
    press(key == 0 ? "Ctrl+Z" : key == 1 ? "Ctrl+Shift+Z" : "Ctrl+Y");
    if (key == 0 && made.size() > 1) {
      undone.push_back(made.back());
      made.pop_back();
    } else if (key != 0 && !undone.empty()) {
      made.push_back(undone.back());
      undone.pop_back();
    }
    ticks(1);
    check(key == 0 ? "undo" : "redo");
  }
  // Inside an open panel: a few of its taps, with undo and redo in between.
  template <typename Tap>
  void inPanel(Tap tapOnce) {
    // The count is drawn once, giving one to three turns, and about a third of them are undo or
    // redo instead of a tap.
    for (int n = 1 + pick(3); n > 0; --n) {
      if (pick(3) == 0) {
        undoOrRedo();
        continue;
      }
      tapOnce();
      waitIdle();
      changed();
      check("panel tap");
    }
  }
  void visitItemPanel() {
    int c = pick(7);
    const std::string category = kCategories[c];
    std::string button = category;
    button[0] = char(std::tolower(button[0]));
    ASSERT_TRUE(tap("home.atChange.menuBs." + button + "Button"));
    // The tool bar has to be hidden and the screen idle before the first turn, since that turn may
    // be a key press.
    ASSERT_GE(tickUntil([&] { return !atChange().menuBs.visible && atChange().idle(); }, 30), 0);
    inPanel([&] {
      // Hair, index 0, is left out because it has no colour chooser here. Shoes, index 6, have one
      // of their own.
      if (c > 0 && pick(2) == 0) {
        ASSERT_TRUE(tap(std::string("home.atChange.") + (c == 6 ? "_clothCCSH" : "_clothCCAll") + ".ccBtn"));
        return;
      }
      char number[8];
      std::snprintf(number, sizeof number, "%02d", pick(kItems[c]));
      const std::string item = std::string(kItemPrefixes[c]) + number;
      DisplayObject* card = screenPart("_m" + category + "." + item);
      ASSERT_NE(card, nullptr) << item;
      const double y = card->stageMatrix().apply({0, 0}).y;  // a strip is dragged to show the card
      // A card outside 60 to 900 is dragged towards 700 or 200. At y 1000 the finger goes from 850
      // to 550, which lifts a strip that follows it by 300. At y -100 it goes from 200 to 500,
      // which lowers it by 300.
      if (y > 900 || y < 60) {
        double to = y > 900 ? 850 - (y - 700) : 200 + (200 - y);
        double from = y > 900 ? 850 : 200;
        stage.touchBegin(0, {470, from});
        // Six equal moves, the last of them ending exactly at the release point.
        for (int i = 1; i <= 6; ++i) stage.touchMove(0, {470, from + (to - from) * i / 6});
        stage.touchEnd(0, {470, to});
        ticks(1);
      }
      ASSERT_TRUE(tap("home.atChange._m" + category + "." + item));
    });
    ASSERT_TRUE(tap("home.atChange._close" + category));
    waitIdle();
  }
  // Both editors go through here. The count must not exceed the length of the table of taps,
  // because a name is picked by index without a check.
  void visitEditor(const std::string& button, Clip& panel, const std::string& close, const char* const* taps, int count,
                   const std::string& inside) {
    ASSERT_TRUE(tap("home.atChange.menuBs." + button));
    ASSERT_GE(tickUntil([&] { return panel.visible && atChange().idle(); }, 60), 0);
    inPanel([&] { ASSERT_TRUE(tap("home.atChange." + inside + "." + taps[pick(count)])); });
    ASSERT_TRUE(tap("home.atChange." + close));
    // The tool bar must be back at x 0, or the next round's tap on one of its buttons could miss.
    ASSERT_GE(tickUntil([&] { return atChange().menuBs.x == 0 && atChange().idle(); }, 60), 0);
  }
};

TEST_P(RandomUndo, EveryStepShowsTheLookAsAFreshVisitWouldAndUndoingAllGivesTheVisitsStart) {
  enterDressUp();
  ticks(1);
  const OutfitState start = hub();
  // The start look goes in first, so made.back() is valid from the first step on.
  made = {start};
  for (int round = 0; round < 14; ++round) {
    // Cases 0 to 3 have one chance in six each, and the default takes 4 and 5, so a third of the
    // rounds are undo or redo.
    switch (pick(6)) {
      case 0:
        ASSERT_TRUE(tap("home.atChange.menuBs.wallButton"));
        waitIdle();
        changed();
        check("wallpaper");
        break;
      case 1: visitItemPanel(); break;
      case 2: visitEditor("faceButton", atChange().faceEditer, "_closeFaceEditer", kArrows, 10, "faceEditer"); break;
      case 3: visitEditor("colorButton", atChange().colorEditer, "_closeColorEditer", kColourSets, 9, "colorEditer"); break;
      default: undoOrRedo(); break;
    }
    // A failed ASSERT in a helper leaves only that helper, so the test stops here before later
    // rounds pile up failures that follow from the first.
    if (HasFatalFailure() || HasFailure()) return;
  }
  // One press for each look after the start: three looks in made need two presses. No ticks pass
  // in between, so undo must also work on presses in a row.
  for (size_t n = made.size(); n > 1; --n) press("Ctrl+Z");
  ticks(1);
  EXPECT_TRUE(static_cast<const OutfitState&>(hub()) == start);
  expectFreshDoll("all undone");
  press("Ctrl+Z");
  EXPECT_TRUE(static_cast<const OutfitState&>(hub()) == start) << "nothing before the visit's start";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUndo, ::testing::Values(1u, 2u, 3u, 4u));

TEST_F(Undo, KeysWaitWhileAnActionRuns) {
  enterDressUp();
  ticks(1);
  const std::string first = hub().wall;
  ASSERT_TRUE(tap("home.atChange.menuBs.wallButton"));
  // The look already has the new wallpaper right after the tap, while the action still runs.
  const std::string second = hub().wall;
  ASSERT_NE(second, first);
  press("Ctrl+Z");
  EXPECT_EQ(hub().wall, second) << "the wiggle still runs";
  waitIdle();
  ticks(1);
  press("Ctrl+Z");
  EXPECT_EQ(hub().wall, first);
  EXPECT_EQ(atChange().wallPaper.currentLabel(), first);
  press("Ctrl+Y");
  EXPECT_EQ(hub().wall, second);
  EXPECT_EQ(atChange().wallPaper.currentLabel(), second);
}

TEST_F(Undo, AFocusedCommentKeepsItsKeysAndTheStoredCommentIsOneChange) {
  enterDressUp();
  ticks(1);
  const std::string before = hub().dataText;
  // This change gives the history an earlier step, so a Ctrl+Z that got past the focused field
  // would show as a changed wallpaper.
  ASSERT_TRUE(tap("home.atChange.menuBs.wallButton"));
  waitIdle();
  ticks(1);
  const std::string wall = hub().wall;
  ASSERT_TRUE(tap("home.atChange.menuBs.cmtBoxButton"));
  waitIdle();
  TextField& field = atChange().commentBox.inputComment;
  ASSERT_TRUE(tap("home.atChange.commentBox.inputComment"));
  // The field is emptied first so that undoing the insertion has a known result, the empty text.
  field.setText("");
  field.insert("ふわふわ");
  press("Ctrl+Z");
  EXPECT_EQ(hub().wall, wall) << "Ctrl+Z belongs to the focused field";
  EXPECT_EQ(field.text(), "") << "the field undoes its own typing";
  press("Ctrl+Shift+Z");
  EXPECT_EQ(field.text(), "ふわふわ");
  // Closing the panel is what puts the typed text into the look, and from then on it is a step of
  // the dressing room's own history.
  ASSERT_TRUE(tap("home.atChange._closeCmtBox"));
  waitIdle();
  ticks(1);
  ASSERT_EQ(hub().dataText, "ふわふわ");
  press("Ctrl+Z");
  EXPECT_EQ(hub().dataText, before);
  EXPECT_EQ(field.text(), CommentBox::shownAs(before));
  EXPECT_EQ(hub().wall, wall) << "one step undoes the comment only";
  press("Ctrl+Shift+Z");
  EXPECT_EQ(hub().dataText, "ふわふわ");
  EXPECT_EQ(field.text(), "ふわふわ");
}

TEST_F(Undo, LeavingSavesTheLookAsItIsAndTheNextVisitStartsWithNoHistory) {
  enterDressUp();
  ticks(1);
  const std::string first = hub().wall;
  ASSERT_TRUE(tap("home.atChange.menuBs.wallButton"));
  waitIdle();
  ASSERT_TRUE(tap("home.atChange.menuBs.wallButton"));
  waitIdle();
  ticks(1);
  // Two taps and one undo leave a change on either side of the kept look, so a history that
  // outlived the visit would show under Ctrl+Z or under Ctrl+Y.
  press("Ctrl+Z");
  const std::string kept = hub().wall;
  ASSERT_NE(kept, first);
  leaveDressUp();
  EXPECT_EQ(std::get<std::string>(savedRecord().at("wall_01")), kept);
  enterDressUp();
  ticks(1);
  press("Ctrl+Z");
  press("Ctrl+Y");
  EXPECT_EQ(hub().wall, kept) << "the last visit's changes are forgotten";
  EXPECT_EQ(atChange().wallPaper.currentLabel(), kept);
}

}  // namespace
}  // namespace kavela::testing
