#include <vector>

#include "DressUpFixture.h"
#include "app/Home.h"
#include "platform/host/Script.h"

namespace kavela::testing {
namespace {

using ToolBar = DressUpFixture;

struct WardrobeCase {
  const char* button;
  const char* category;
  const char* chooser;  // nullptr: no variant chooser
};

void PrintTo(const WardrobeCase& c, std::ostream* os) { *os << c.category; }

const WardrobeCase kWardrobe[] = {
    {"hairButton", "Hair", nullptr},           {"outerButton", "Outer", "_clothCCAll"},
    {"onepeaceButton", "Onepeace", "_clothCCAll"}, {"topsButton", "Tops", "_clothCCAll"},
    {"bottomsButton", "Bottoms", "_clothCCAll"},   {"socksButton", "Socks", "_clothCCAll"},
    {"shoesButton", "Shoes", "_clothCCSH"}};

class ItemPanel : public DressUpFixture, public ::testing::WithParamInterface<WardrobeCase> {
 protected:
  std::vector<std::string> panelNames() {
    const WardrobeCase& c = GetParam();
    std::vector<std::string> names = {std::string("change") + c.category, std::string("_close") + c.category,
                                      std::string("_m") + c.category};
    if (c.chooser) names.push_back(c.chooser);
    return names;
  }
  std::string buttonPath() { return std::string("home.atChange.menuBs.") + GetParam().button; }
};

// The panel's elements come above everything at the tap, in order and in place; the tool bar
// stays under them until the wiggle ends; closing leaves nothing of the panel behind and the
// tool bar shown and answering.
TEST_P(ItemPanel, OpensAboveEverythingAndClosesLeavingNothing) {
  const WardrobeCase& c = GetParam();
  enterDressUp();
  AtChange& s = atChange();
  const size_t before = s.children().size();
  const int selects = plays("Select02");
  ASSERT_TRUE(tap(buttonPath()));

  const std::vector<std::string> names = panelNames();
  ASSERT_EQ(s.children().size(), before + names.size());
  const double ys[] = {0, 425, 0, -425};
  for (size_t i = 0; i < names.size(); ++i) {
    const DisplayObject& e = *s.children()[before + i];
    EXPECT_EQ(e.name, names[i]);
    EXPECT_DOUBLE_EQ(e.x, 0) << names[i];
    EXPECT_DOUBLE_EQ(e.y, ys[i]) << names[i];
  }
  EXPECT_EQ(plays("Select02"), selects + 1);
  EXPECT_TRUE(logged("ま～だだよ"));
  EXPECT_TRUE(s.menuBs.shown());

  ticks(3);  // the wiggle
  EXPECT_FALSE(s.menuBs.shown());
  EXPECT_DOUBLE_EQ(dynamic_cast<Clip*>(find(buttonPath()))->rotation, 0);

  ASSERT_TRUE(tap(std::string("home.atChange._close") + c.category));
  EXPECT_EQ(s.children().size(), before);
  for (auto& name : names) EXPECT_EQ(screenPart(name), nullptr) << name;
  EXPECT_TRUE(s.menuBs.shown());
  EXPECT_TRUE(toolBarAnswers());
}

// The tap wiggle the player sees: the button turns to 4 degrees, then to -3, then settles on
// 0, a frame each.
TEST_P(ItemPanel, TheButtonWigglesFourThenMinusThreeThenZero) {
  enterDressUp();
  Clip& button = *dynamic_cast<Clip*>(find(buttonPath()));
  ASSERT_TRUE(tap(buttonPath()));
  for (double degrees : {4.0, -3.0, 0.0}) {
    ticks(1);
    EXPECT_NEAR(button.rotation, degrees, 1e-9) << GetParam().button;
  }
}

// Every opening makes new elements: what was done to the last ones is gone.
TEST_P(ItemPanel, OpenedTwiceIsFresh) {
  const WardrobeCase& c = GetParam();
  enterDressUp();
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    ASSERT_TRUE(tap(buttonPath()));
    ticks(3);
    for (auto& name : panelNames()) {
      DisplayObject* e = screenPart(name);
      ASSERT_NE(e, nullptr) << name;
      EXPECT_DOUBLE_EQ(e->alpha, 1) << name;
      e->alpha = 0.5;  // marks this opening's elements
    }
    ASSERT_TRUE(tap(std::string("home.atChange._close") + c.category));
    ticks(1);
  }
}

INSTANTIATE_TEST_SUITE_P(ToolBar, ItemPanel, ::testing::ValuesIn(kWardrobe),
                         [](const auto& info) { return std::string(info.param.category); });

// Two taps before the first action has gone anywhere: only the first panel opens.
TEST_F(ToolBar, TwoQuickTapsOpenOnlyTheFirstPanel) {
  enterDressUp();
  double hx, hy, ox, oy;
  ASSERT_TRUE(findTapPoint(stage, atChange().menuBs.hairButton, hx, hy));
  ASSERT_TRUE(findTapPoint(stage, atChange().menuBs.outerButton, ox, oy));
  tapAt(hx, hy);
  tapAt(ox, oy);
  ticks(1);
  tapAt(ox, oy);
  ticks(5);
  EXPECT_NE(atChange().changeHair, nullptr);
  EXPECT_EQ(atChange().changeOuter, nullptr);
  EXPECT_EQ(screenPart("_clothCCAll"), nullptr);
  EXPECT_EQ(plays("Select02"), 1);
}

// The close button answers once the wiggle has hidden the tool bar, so that a close can never
// leave the screen with neither a panel nor a tool bar.
TEST_F(ToolBar, CloseDuringTheWiggleWaitsForItsEnd) {
  enterDressUp();
  AtChange& s = atChange();
  ASSERT_TRUE(tap("home.atChange.menuBs.topsButton"));
  for (int t = 0; t < 3; ++t) {
    ASSERT_TRUE(tap("home.atChange._closeTops"));
    EXPECT_NE(s.changeTops, nullptr) << "tick " << t;
    ticks(1);
  }
  EXPECT_FALSE(s.menuBs.shown());
  ASSERT_TRUE(tap("home.atChange._closeTops"));
  EXPECT_EQ(s.changeTops, nullptr);
  EXPECT_TRUE(s.menuBs.shown());
  EXPECT_TRUE(toolBarAnswers());
}

// The wallpaper changes at the tap, wraps from the last one to "w00", never stores the end
// label, and the bar stays visible and locked through the wiggle.
TEST_F(ToolBar, WallpaperStepsAtTheTapAndWraps) {
  enterDressUp();
  AtChange& s = atChange();
  std::vector<std::string> seen;
  for (int i = 0; i < 11; ++i) {
    ASSERT_TRUE(tap("home.atChange.menuBs.wallButton"));
    seen.push_back(hub().wall);
    EXPECT_EQ(s.wallPaper.currentLabel(), hub().wall);
    ASSERT_TRUE(tap("home.atChange.menuBs.wallButton"));  // locked: does nothing
    EXPECT_EQ(hub().wall, seen.back());
    ticks(1);
    EXPECT_TRUE(s.menuBs.shown());
    ticks(2);
  }
  const std::vector<std::string> expected = {"w01", "w02", "w03", "w04", "w05", "w06",
                                             "w07", "w08", "w09", "w00", "w01"};
  EXPECT_EQ(seen, expected);
  EXPECT_DOUBLE_EQ(s.menuBs.wallButton.rotation, 0);
}

// The wall button wiggles as the wardrobe's buttons do.
TEST_F(ToolBar, TheWallButtonWigglesFourThenMinusThreeThenZero) {
  enterDressUp();
  Clip& button = atChange().menuBs.wallButton;
  ASSERT_TRUE(tap("home.atChange.menuBs.wallButton"));
  for (double degrees : {4.0, -3.0, 0.0}) {
    ticks(1);
    EXPECT_NEAR(button.rotation, degrees, 1e-9);
  }
}

struct EditorCase {
  const char* button;
  const char* panel;
  const char* close;
  double x, y;  // where the close button stands
};

void PrintTo(const EditorCase& c, std::ostream* os) { *os << c.panel; }

class EditorPanel : public DressUpFixture, public ::testing::WithParamInterface<EditorCase> {};

// The bar slides out to the right over four frames, the panel and its close button show; the
// close hides the panel and slides the bar back, shown, and it answers again at x = 0.
TEST_P(EditorPanel, SlidesOutAndBack) {
  const EditorCase& c = GetParam();
  enterDressUp();
  AtChange& s = atChange();
  auto& panel = *dynamic_cast<Clip*>(screenPart(c.panel));
  const size_t before = s.children().size();
  ASSERT_TRUE(tap(std::string("home.atChange.menuBs.") + c.button));
  const double out[] = {140, 240, 300, 320};
  for (double x : out) {
    EXPECT_FALSE(panel.shown());
    ticks(1);
    EXPECT_NEAR(s.menuBs.x, x, 1e-9);
  }
  EXPECT_TRUE(panel.shown());
  EXPECT_FALSE(s.menuBs.shown());
  DisplayObject* close = screenPart(c.close);
  ASSERT_NE(close, nullptr);
  EXPECT_DOUBLE_EQ(close->x, c.x);
  EXPECT_DOUBLE_EQ(close->y, c.y);

  ASSERT_TRUE(tap(std::string("home.atChange.") + c.close));
  EXPECT_FALSE(panel.shown());
  EXPECT_TRUE(s.menuBs.shown());
  EXPECT_EQ(screenPart(c.close), nullptr);
  ticks(4);
  EXPECT_DOUBLE_EQ(s.menuBs.x, 0);
  EXPECT_EQ(s.children().size(), before);
  EXPECT_TRUE(toolBarAnswers());
}

INSTANTIATE_TEST_SUITE_P(ToolBar, EditorPanel,
                         ::testing::Values(EditorCase{"faceButton", "faceEditer", "_closeFaceEditer", 260, -296},
                                           EditorCase{"colorButton", "colorEditer", "_closeColorEditer", 260, -296},
                                           EditorCase{"cmtBoxButton", "commentBox", "_closeCmtBox", 240, -400}),
                         [](const auto& info) { return std::string(info.param.panel); });

// A button under the pointer turns, the back button twice as far, also while the bar is locked.
TEST_F(ToolBar, ButtonsTurnUnderThePointer) {
  enterDressUp();
  AtChange& s = atChange();
  double x, y, bx, by, wx, wy;
  ASSERT_TRUE(findTapPoint(stage, s.menuBs.hairButton, x, y));
  ASSERT_TRUE(findTapPoint(stage, s.menuBs.back1Button, bx, by));
  ASSERT_TRUE(findTapPoint(stage, s.menuBs.wallButton, wx, wy));
  stage.touchMove(0, {x, y});
  EXPECT_DOUBLE_EQ(s.menuBs.hairButton.rotation, -8);
  stage.touchMove(0, {bx, by});
  EXPECT_DOUBLE_EQ(s.menuBs.hairButton.rotation, 0);
  EXPECT_DOUBLE_EQ(s.menuBs.back1Button.rotation, -16);
  tapAt(wx, wy);  // locks the bar for the wiggle
  stage.touchMove(0, {x, y});
  EXPECT_DOUBLE_EQ(s.menuBs.hairButton.rotation, -8);
  EXPECT_DOUBLE_EQ(s.menuBs.back1Button.rotation, 0);
}

}  // namespace
}  // namespace kavela::testing
