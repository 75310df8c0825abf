// The dressing room played from the keyboard: Esc closes the open panel or editor through its
// close button, keys stay with the comment field while it has the focus, and the focus ring
// never shows in the photos.
#include <string>

#include "DressUpFixture.h"
#include "app/Home.h"
#include "dressup/Photos.h"
#include "platform/FocusRing.h"
#include "platform/KeyPlay.h"
#include "platform/text/Keyboard.h"
#include "platform/text/TextField.h"

namespace kavela::testing {
namespace {

class Keys : public DressUpFixture {
 protected:
  void key(const std::string& name) { Keyboard::current().key(name); }
  FocusRing& ring() { return root->keys->ring(); }
  bool tabTo(const DisplayObject* element) {
    for (int i = 0; i < 60 && ring().focused() != element; ++i) key("Tab");
    return ring().focused() == element;
  }
  void open(const std::string& button) {
    ASSERT_TRUE(tap("home.atChange.menuBs." + button));
    ticks(4);  // the wiggle or the slide
  }
};

struct PanelCase {
  const char* button;
  const char* close;
};
void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.close; }

class EscapeCloses : public Keys, public ::testing::WithParamInterface<PanelCase> {};

// Esc does what the panel's close button does: the panel goes and the tool bar answers again.
TEST_P(EscapeCloses, TheOpenPanel) {
  enterDressUp();
  const size_t before = atChange().children().size();
  open(GetParam().button);
  ASSERT_NE(screenPart(GetParam().close), nullptr);
  for (int i = 0; i < 10 && screenPart(GetParam().close); ++i) {
    key("Escape");
    ticks(4);
  }
  EXPECT_EQ(screenPart(GetParam().close), nullptr);
  ticks(20);
  EXPECT_EQ(atChange().children().size(), before);
  EXPECT_TRUE(toolBarAnswers());
}

INSTANTIATE_TEST_SUITE_P(Keys, EscapeCloses,
                         ::testing::Values(PanelCase{"hairButton", "_closeHair"}, PanelCase{"shoesButton", "_closeShoes"},
                                           PanelCase{"topsButton", "_closeTops"}, PanelCase{"faceButton", "_closeFaceEditer"},
                                           PanelCase{"colorButton", "_closeColorEditer"},
                                           PanelCase{"cmtBoxButton", "_closeCmtBox"}),
                         [](const auto& info) { return std::string(info.param.close + 1); });

TEST_F(Keys, EscapeWithNoPanelOpenDoesNothing) {
  enterDressUp();
  ticks(10);
  const size_t children = atChange().children().size();
  const size_t heard = sound.played.size();
  key("Escape");
  ticks(20);
  EXPECT_EQ(atChange().children().size(), children);
  EXPECT_EQ(sound.played.size(), heard);
  EXPECT_NE(hub().atChange, nullptr) << "Esc is not the way back";
}

// While the comment field has the focus the keys are its own: Tab moves no ring, Enter taps
// nothing, Esc only takes the focus from the field; the next Esc closes the panel.
TEST_F(Keys, KeysStayWithTheFocusedCommentField) {
  enterDressUp();
  open("cmtBoxButton");
  TextField& field = atChange().commentBox.inputComment;
  ASSERT_TRUE(tap("home.atChange.commentBox.inputComment"));
  ASSERT_TRUE(field.focused());
  const size_t heard = sound.played.size();
  key("Tab");
  key("Shift+Tab");
  key("Down");
  key("space");
  key("F1");
  EXPECT_EQ(ring().focused(), nullptr);
  EXPECT_FALSE(root->keys->helpShown());
  EXPECT_EQ(sound.played.size(), heard);
  key("Escape");
  ticks(4);
  EXPECT_FALSE(field.focused());
  EXPECT_NE(screenPart("_closeCmtBox"), nullptr) << "the field took the Esc";
  key("Escape");
  ticks(4);
  EXPECT_EQ(screenPart("_closeCmtBox"), nullptr);
}

// Enter on a tool bar button opens its panel as a tap does, with the same sound.
TEST_F(Keys, EnterOnAToolBarButtonOpensItsPanel) {
  enterDressUp();
  ticks(10);
  DisplayObject* hair = find("home.atChange.menuBs.hairButton");
  for (int i = 0; i < 40 && ring().focused() != hair; ++i) key("Tab");
  ASSERT_EQ(ring().focused(), hair);
  const int selects = plays("Select02");
  key("Return");
  EXPECT_NE(screenPart("_closeHair"), nullptr);
  EXPECT_EQ(plays("Select02"), selects + 1);
}

// The arrows go to the nearest button that way on the tool bar's two columns, and stay at
// its edges; Tab keeps the reading order (row by row).
TEST_F(Keys, ArrowsMoveByDirectionOnTheToolBar) {
  enterDressUp();
  ticks(10);
  auto button = [&](const std::string& name) {
    return name == "sound" ? find("home.atChange.sound_atChange.soundButton") : find("home.atChange.menuBs." + name);
  };
  ASSERT_TRUE(tabTo(button("hairButton")));
  const std::pair<const char*, const char*> moves[] = {
      {"Down", "outerButton"},      {"Right", "faceCameraButton"}, {"Up", "cameraButton"},  {"Up", "cameraButton"},
      {"Right", "cameraButton"},    {"Left", "hairButton"},        {"Left", "sound"},       {"Right", "hairButton"},
      {"Down", "outerButton"},
      {"Down", "onepeaceButton"},   {"Down", "topsButton"},        {"Down", "bottomsButton"}, {"Down", "socksButton"},
      {"Down", "shoesButton"},      {"Down", "shoesButton"},       {"Right", "back1Button"}, {"Up", "cmtBoxButton"}};
  for (auto [key_, to] : moves) {
    key(key_);
    EXPECT_EQ(ring().focused(), button(to)) << key_ << " to " << to;
  }
  key("Tab");
  EXPECT_EQ(ring().focused(), button("shoesButton")) << "Tab goes on in reading order";
}

struct OpenerCase {
  const char* button;
  const char* close;
};
void PrintTo(const OpenerCase& c, std::ostream* os) { *os << c.button; }

class FocusReturns : public Keys, public ::testing::WithParamInterface<OpenerCase> {};

// Enter on a button opens its panel or editor; the arrows move inside it by direction; when
// it closes (Esc, or Enter on its close button), the focus is back on the button that opened
// it, once the tool bar answers again.
TEST_P(FocusReturns, ToTheButtonThatOpenedThePanel) {
  enterDressUp();
  ticks(10);
  DisplayObject* opener = find(std::string("home.atChange.menuBs.") + GetParam().button);
  for (bool byEnter : {false, true}) {
    SCOPED_TRACE(byEnter ? "Enter on the close button" : "Esc");
    ASSERT_TRUE(tabTo(opener));
    key("Return");
    ticks(8);
    ASSERT_NE(screenPart(GetParam().close), nullptr);
    key("Tab");
    DisplayObject* inside = ring().focused();
    ASSERT_NE(inside, nullptr);
    EXPECT_NE(inside, opener);
    auto middleY = [](DisplayObject* d) {
      Rect r = d->parent()->stageMatrix().mapRect(d->bounds());
      return r.y + r.height / 2;
    };
    const double before = middleY(inside);
    key("Down");
    if (ring().focused() != inside) EXPECT_GT(middleY(ring().focused()), before) << "down goes down";
    if (byEnter) {
      ASSERT_TRUE(tabTo(screenPart(GetParam().close)));
      key("Return");
    } else {
      key("Escape");
    }
    ticks(20);
    EXPECT_EQ(screenPart(GetParam().close), nullptr);
    EXPECT_EQ(ring().focused(), opener);
    EXPECT_TRUE(ring().shown());
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, FocusReturns,
                         ::testing::Values(OpenerCase{"hairButton", "_closeHair"}, OpenerCase{"topsButton", "_closeTops"},
                                           OpenerCase{"faceButton", "_closeFaceEditer"},
                                           OpenerCase{"colorButton", "_closeColorEditer"},
                                           OpenerCase{"cmtBoxButton", "_closeCmtBox"}),
                         [](const auto& info) { return std::string(info.param.button); });

// The ring is the player's alone: a photo taken while it shows is the photo without it.
TEST_F(Keys, PhotosLeaveTheRingOut) {
  enterDressUp();
  ticks(10);
  key("Tab");
  ticks(1);
  ASSERT_TRUE(ring().shown());
  key("F1");
  ticks(1);
  Bitmap withRing = wholeStagePicture(), faceWithRing = facePicture();
  key("F1");
  for (auto& child : stage.children())
    if (child->name == "focusRing") child->visible = false;  // until the next tick
  EXPECT_TRUE(withRing.pixels == wholeStagePicture().pixels);
  EXPECT_TRUE(faceWithRing.pixels == facePicture().pixels);
}

}  // namespace
}  // namespace kavela::testing
