// Names beside what the pointer rests on and self-voicing, on the dressing room: a tooltip
// after half a second (never in a photo), the "speak:" lines of what the ring reaches and what
// a tap did, Shift+V (not while the comment field has the keys), and the speech service told
// each line while it is on.
#include <cctype>
#include <cstdio>
#include <set>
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
#include "platform/text/ArtWords.h"
#include "platform/text/Language.h"
#include "platform/text/Keyboard.h"
#include "platform/text/TextField.h"
#include "app/GameNames.h"
#include "look/ItemCodes.h"
#include "look/Names.h"
#include "platform/speech/ElementNames.h"
#include "platform/MainQueue.h"

namespace kavela::testing {
namespace {

class Voicing : public DressUpFixture {
 protected:
  Voicing() {
    setShownLanguage("en");
    Services::current().setSpeech(&speech);
  }
  ~Voicing() override {
    Voice::current().setOn(false);
    Services::current().setSpeech(nullptr);
  }
  void key(const std::string& name) { Keyboard::current().key(name); }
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

// The pointer's rest is counted in ticks only while the pointer may be coming to rest: the
// still dressing room is still again once the name shows, so its window may sleep.
TEST_F(Voicing, ThePointersRestKeepsTheScreenAwakeOnlyUntilTheNameShows) {
  enterDressUp();
  auto tickAndRender = [&] {
    stage.tick();
    DisplayObject::newChangeEpoch();
  };
  auto settle = [&] {
    for (int i = 0; i < 600 && !stage.still(); ++i) tickAndRender();
    return stage.still();
  };
  ASSERT_TRUE(settle());
  pointAt("home.atChange.menuBs.topsButton");
  tickAndRender();
  tickAndRender();
  EXPECT_FALSE(stage.still()) << "half a second to count";
  EXPECT_TRUE(settle());
  EXPECT_EQ(tooltips().named(), find("home.atChange.menuBs.topsButton"));
  EXPECT_EQ(tooltips().label()->text(), "Tops") << "an item menu's button says its category";
}

// The chooser's tooltip names the colour with the variant's mark, the same mark the chooser's
// dot of that variant has.
TEST_F(Voicing, TheChoosersTooltipCarriesTheVariantsMark) {
  enterDressUp();
  openTops();
  ASSERT_TRUE(tap("home.atChange._clothCCAll.ccBtn"));
  ticks(2);
  pointAt("home.atChange._clothCCAll.ccBtn");
  ticks(restTicks() + 1);
  ASSERT_EQ(tooltips().named(), find("home.atChange._clothCCAll.ccBtn"));
  EXPECT_EQ(tooltips().label()->text(), "Colour: " + variantTitle("t01", "cc2"));
  EXPECT_EQ(tooltips().label()->mark(), 2);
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
  key("Down");
  EXPECT_NE(root->keys->ring().focused(), camera);
  EXPECT_EQ(tooltips().named(), root->keys->ring().focused()) << "the arrows move the name with the ring";
}

TEST_F(Voicing, ShiftVTurnsItOnAndOffAndEveryLineIsLoggedAndSpoken) {
  enterDressUp();
  ticks(10);
  key("Tab");
  EXPECT_TRUE(speech.said.empty()) << "off at start";
  key("Shift+V");
  EXPECT_TRUE(Voice::current().on());
  EXPECT_TRUE(said("Self-voicing on"));
  DisplayObject* camera = find("home.atChange.menuBs.cameraButton");
  for (int i = 0; i < 30 && root->keys->ring().focused() != camera; ++i) key("Tab");
  EXPECT_TRUE(said("Camera"));
  ASSERT_FALSE(speech.said.empty());
  EXPECT_EQ(speech.said.back(), "Camera");
  key("Shift+V");
  EXPECT_FALSE(Voice::current().on());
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
  EXPECT_FALSE(Voice::current().on());
}

// What a tap did, and what a panel holds when it opens; the screen entered.
TEST_F(Voicing, SaysTheScreenThePanelAndWhatATapChanged) {
  startToHome();
  Voice::current().setOn(true);
  enterDressUp();
  ticks(2);
  EXPECT_TRUE(said("Dressing room"));
  openTops();
  EXPECT_TRUE(logged("speak: Tops: 11 items, Wearing the T-shirt, Colour " + variantTitle("t01", "cc1")));
  ASSERT_TRUE(tap("home.atChange._mTops.mt04"));
  ticks(1);
  EXPECT_TRUE(said("Wearing the camisole"));
  ASSERT_TRUE(tap("home.atChange._clothCCAll.ccBtn"));
  ticks(1);
  EXPECT_TRUE(said("Colour: " + variantTitle("t04", "cc2") + ", 2 of 5"));
  ASSERT_TRUE(tap("home.atChange._mTops.mt00"));
  ticks(1);
  EXPECT_TRUE(said("Tops: None"));
}

TEST_F(Voicing, SaysThePhotoSaved) {
  enterDressUp();
  Voice::current().setOn(true);
  ASSERT_TRUE(tap("home.atChange.menuBs.cameraButton"));
  ASSERT_GE(tickUntil([&] { return logged("撮ったよ〜"); }, 600), 0);
  MainQueue::current().drain();
  EXPECT_TRUE(said("Photo saved"));
}

// Every card of every item menu, opened from the tool bar, has a name in Japanese and in
// English, and no two cards of a menu share one.
TEST_F(Voicing, EveryCardOfEveryMenuHasItsNameInBothLanguages) {
  enterDressUp();
  for (Category category : wardrobeCategories()) {
    const CategoryInfo& c = categoryInfo(category);
    std::string button = std::string(1, char(std::tolower(c.name[0]))) + (c.name + 1) + "Button";
    ASSERT_TRUE(tap("home.atChange.menuBs." + button));
    ticks(30);
    std::set<std::string> ja, en;
    for (int i = 0; i < c.count(); ++i) {
      char card[16];
      std::snprintf(card, sizeof card, "%s%02d", c.buttons, i);
      DisplayObject* d = find(std::string("home.atChange._m") + c.name + "." + card);
      ASSERT_NE(d, nullptr) << card;
      for (auto [language, seen] : {std::pair{"ja", &ja}, std::pair{"en", &en}}) {
        setShownLanguage(language);
        auto name = nameOf(*d);
        ASSERT_TRUE(name.has_value()) << card;
        EXPECT_FALSE(name->shown.empty()) << card;
        EXPECT_EQ(name->shown.find(card), std::string::npos) << card << " is named by its code";
        EXPECT_EQ(ArtWords::isJapanese(name->shown), std::string(language) == "ja") << card << ": " << name->shown;
        EXPECT_TRUE(seen->insert(name->shown).second) << card << " shares its name " << name->shown;
      }
    }
    setShownLanguage("en");
    ASSERT_TRUE(tap(std::string("home.atChange._close") + c.name));
    ticks(30);
  }
}

// Every garment's five variants have names of their own, in both languages; so have every face
// part, colour and wallpaper.
TEST_F(Voicing, EveryVariantFacePartColourAndWallpaperIsNamed) {
  for (Category category : garmentCategories()) {
    const CategoryInfo& c = categoryInfo(category);
    for (int i = 1; i < c.count(); ++i) {
      const std::string item = itemCode(c.layer(), i);
      std::set<std::string> names;
      for (const std::string& variant : variantCodes()) {
        ASSERT_NE(variantWords(item, variant), nullptr) << item << " " << variant;
        setShownLanguage("en");
        std::string english = variantTitle(item, variant);
        EXPECT_FALSE(ArtWords::isJapanese(english)) << item << " " << variant << ": " << english;
        EXPECT_TRUE(names.insert(english).second) << item << " has two variants called " << english;
      }
    }
  }
  std::vector<std::string> codes;
  for (Category f : faceCategories())
    for (int i = 0; i < categoryInfo(f).count(); ++i) codes.push_back(itemCode(categoryInfo(f).layer(), i));
  for (int i = 0; i < 10; ++i) codes.push_back(wallpaperCode(i));
  for (const std::string& code : codes) {
    ASSERT_NE(itemWords(code), nullptr) << code;
    setShownLanguage("en");
    EXPECT_FALSE(ArtWords::isJapanese(itemTitle(code))) << code << ": " << itemTitle(code);
  }
  for (const char* row : {"skin", "eyes", "hair"})
    for (const std::string& colour : colourNames()) {
      setShownLanguage("ja");
      EXPECT_TRUE(ArtWords::isJapanese(colourTitle(row, colour))) << row << " " << colour;
      setShownLanguage("en");
      EXPECT_FALSE(ArtWords::isJapanese(colourTitle(row, colour))) << row << " " << colour;
    }
}

}  // namespace
}  // namespace kavela::testing
