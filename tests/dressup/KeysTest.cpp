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
  void key(const std::string& name) { Keyboard::get().key(name); }
  FocusRing& ring() { return root->keys->ring(); }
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
