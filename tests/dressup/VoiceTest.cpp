// Names beside what the pointer rests on and self-voicing, on the dressing room: a tooltip
// after half a second (never in a photo), the "speak:" lines of what the ring reaches and what
// a tap did, Shift+V (not while the comment field has the keys), and the speech service told
// each line while it is on.
#include <string>

#include "DressUpFixture.h"
#include "app/Home.h"
#include "dressup/Photos.h"
#include "platform/KeyPlay.h"
#include "platform/NamesAndVoice.h"
#include "platform/Renderer.h"
#include "platform/Tooltip.h"
#include "platform/speech/RecordingSpeech.h"
#include "platform/speech/Voice.h"
#include "platform/text/Language.h"
#include "platform/text/Keyboard.h"
#include "platform/text/TextField.h"
#include "app/GameNames.h"
#include "app/NamedParts.h"
#include "platform/MainQueue.h"

namespace kavela::testing {
namespace {

class Voicing : public DressUpFixture {
 protected:
  Voicing() {
    setShownLanguage("en");
    Services::get().setSpeech(&speech);
  }
  ~Voicing() override {
    Voice::get().setOn(false);
    Services::get().setSpeech(nullptr);
  }
  void key(const std::string& name) { Keyboard::get().key(name); }
  Tooltips& tooltips() { return root->names->shown().tooltips(); }
  // Moves the mouse (no button) to an element's tap point.
  void pointAt(const std::string& path) {
    double x, y;
    ASSERT_TRUE(findTapPoint(stage, *find(path), x, y)) << path;
    stage.touchMove(0, {x, y});
  }
  bool said(const std::string& line) const { return logged("speak: " + line); }
  void openTops() {
    ASSERT_TRUE(tap("home.atChange.menuBs.topsButton"));
    ticks(30);
  }
  int restTicks() const { return int(Tooltips::kRestMs * stage.setup().frameRate / 1000); }

  RecordingSpeech speech;
};

TEST_F(Voicing, ATooltipNamesTheCardThePointerRestsOnAfterHalfASecond) {
  enterDressUp();
  openTops();
  pointAt("home.atChange._mTops.mt02");
  ticks(restTicks() - 1);
  EXPECT_EQ(tooltips().named(), nullptr) << "not before half a second";
  ticks(2);
  ASSERT_EQ(tooltips().named(), find("home.atChange._mTops.mt02"));
  EXPECT_EQ(tooltips().label()->text(), "blouse");
  EXPECT_TRUE(tooltips().label()->visible);
  pointAt("home.atChange._mTops.mt03");
  EXPECT_EQ(tooltips().named(), nullptr) << "gone on the next movement";
  ticks(restTicks() + 1);
  EXPECT_EQ(tooltips().label()->text(), "sailor top");
  ASSERT_TRUE(tap("home.atChange._mTops.mt03"));
  EXPECT_EQ(tooltips().named(), nullptr) << "gone on a tap";
  ticks(restTicks() + 1);
  EXPECT_EQ(tooltips().named(), nullptr) << "a tap is no movement: it does not come back";
}

// The label is on the screen the player sees and nowhere in the pictures the game takes.
TEST_F(Voicing, TheTooltipIsNeverInAPhoto) {
  enterDressUp();
  openTops();
  const Rect all{0, 0, double(stage.stageWidth()), double(stage.stageHeight())};
  pointAt("home.atChange._mTops.mt02");
  ticks(restTicks() + 1);
  ASSERT_NE(tooltips().named(), nullptr);
  Bitmap screen = Renderer::capture(stage, stage.rasters(), 0, 0, all, 0xffffffff);
  Bitmap photo = wholeStagePicture(), face = facePicture();
  const_cast<Tooltip*>(tooltips().label())->visible = false;
  Bitmap screenWithout = Renderer::capture(stage, stage.rasters(), 0, 0, all, 0xffffffff);
  EXPECT_FALSE(screen.pixels == screenWithout.pixels) << "the label shows on the screen";
  EXPECT_TRUE(photo.pixels == screenWithout.pixels);
  EXPECT_TRUE(face.pixels == facePicture().pixels);
}

TEST_F(Voicing, TheRingShowsTheNameAtOnce) {
  enterDressUp();
  ticks(10);
  DisplayObject* camera = find("home.atChange.menuBs.cameraButton");
  for (int i = 0; i < 30 && root->keys->ring().focused() != camera; ++i) key("Tab");
  ASSERT_EQ(root->keys->ring().focused(), camera);
  EXPECT_EQ(tooltips().named(), camera);
  EXPECT_EQ(tooltips().label()->text(), "Camera");
}

TEST_F(Voicing, ShiftVTurnsItOnAndOffAndEveryLineIsLoggedAndSpoken) {
  enterDressUp();
  ticks(10);
  key("Tab");
  EXPECT_TRUE(speech.said.empty()) << "off at start";
  key("Shift+V");
  EXPECT_TRUE(Voice::get().on());
  EXPECT_TRUE(said("Self-voicing on"));
  DisplayObject* camera = find("home.atChange.menuBs.cameraButton");
  for (int i = 0; i < 30 && root->keys->ring().focused() != camera; ++i) key("Tab");
  EXPECT_TRUE(said("Camera"));
  ASSERT_FALSE(speech.said.empty());
  EXPECT_EQ(speech.said.back(), "Camera");
  key("Shift+V");
  EXPECT_FALSE(Voice::get().on());
  EXPECT_EQ(speech.said.back(), "Self-voicing off");
  const size_t heard = speech.said.size();
  key("Tab");
  EXPECT_EQ(speech.said.size(), heard) << "silent once off";
}

TEST_F(Voicing, TheFocusedCommentFieldKeepsShiftV) {
  enterDressUp();
  ASSERT_TRUE(tap("home.atChange.menuBs.cmtBoxButton"));
  ticks(10);
  ASSERT_TRUE(tap("home.atChange.commentBox.inputComment"));
  ASSERT_TRUE(atChange().commentBox.inputComment.focused());
  key("Shift+V");
  EXPECT_FALSE(Voice::get().on());
}

// What a tap did, and what a panel holds when it opens; the screen entered.
TEST_F(Voicing, SaysTheScreenThePanelAndWhatATapChanged) {
  startToHome();
  Voice::get().setOn(true);
  enterDressUp();
  ticks(2);
  EXPECT_TRUE(said("Dressing room"));
  openTops();
  EXPECT_TRUE(logged("speak: Tops: 11 items, Wearing the T-shirt, Colour " + variantWords("t01", "cc1")));
  ASSERT_TRUE(tap("home.atChange._mTops.mt04"));
  ticks(1);
  EXPECT_TRUE(said("Wearing the camisole"));
  ASSERT_TRUE(tap("home.atChange._clothCCAll.ccBtn"));
  ticks(1);
  EXPECT_TRUE(said("Colour: " + variantWords("t04", "cc2") + ", 2 of 5"));
  ASSERT_TRUE(tap("home.atChange._mTops.mt00"));
  ticks(1);
  EXPECT_TRUE(said("Tops: none"));
}

TEST_F(Voicing, SaysThePhotoSaved) {
  enterDressUp();
  Voice::get().setOn(true);
  ASSERT_TRUE(tap("home.atChange.menuBs.cameraButton"));
  ASSERT_GE(tickUntil([&] { return logged("撮ったよ〜"); }, 600), 0);
  MainQueue::instance().drain();
  EXPECT_TRUE(said("Photo saved"));
}

}  // namespace
}  // namespace kavela::testing
