// The window's notice after a photo: where the picture went, with a tap and a key that open
// that folder, or that it could not be written; never in a picture, checked on the pixels.
#include "DressUpFixture.h"
#include "app/Main.h"
#include "dressup/PhotoNotice.h"
#include "dressup/Photos.h"
#include "platform/Overlay.h"
#include "platform/Renderer.h"
#include "platform/browser/FileAddress.h"
#include "platform/notice/Notice.h"
#include "platform/notice/NoticeBoard.h"
#include "platform/text/Keyboard.h"
#include "platform/text/Language.h"
#include "platform/xdg/XdgFolders.h"

namespace kavela::testing {
namespace {

constexpr int kFade = 8;

class PhotoNotice : public DressUpFixture {
 protected:
  PhotoNotice() { photos.setFolder(homeFolder() / "Pictures" / "Kavela"); }
  const Notice* notice() { return root->notices->shown(); }
  void photo(const char* button) {
    ASSERT_TRUE(tap(std::string("home.atChange.menuBs.") + button));
    ticks(kFade + 1);  // the fade, then the library's answer
  }
  // The stage as the window shows it, the player's overlays and all.
  Bitmap windowFrame() {
    return Renderer::capture(stage, stage.rasters(), 0, 0, {0, 0, 640, 960}, 0xffffffff);
  }
};

TEST_F(PhotoNotice, SaysWhereThePhotoWentAndOpensThatFolder) {
  enterDressUp();
  EXPECT_EQ(notice(), nullptr);
  photo("cameraButton");
  ASSERT_NE(notice(), nullptr);
  EXPECT_NE(notice()->text().find("Pictures/Kavela"), std::string::npos) << notice()->text();
  EXPECT_NE(find("home"), nullptr);
  EXPECT_EQ(stage.findPath("notice"), notice()) << "reached by its name from the stage, beside the game";
  // A tap on the notice, through hit-testing, opens the folder; so does its key.
  const std::string folder = fileAddress(photos.folder());
  stage.touchBegin(0, {320, 960 - 70});
  stage.touchEnd(0, {320, 960 - 70});
  EXPECT_EQ(browser.opened(), std::vector<std::string>{folder});
  Keyboard::current().key("Ctrl+O");
  EXPECT_EQ(browser.opened(), (std::vector<std::string>{folder, folder}));
  // It goes after a few seconds; the key then does nothing.
  ticks(NoticeBoard::kShownTicks);
  EXPECT_EQ(notice(), nullptr);
  Keyboard::current().key("Ctrl+O");
  EXPECT_EQ(browser.opened().size(), 2u);
  photo("faceCameraButton");
  EXPECT_NE(notice(), nullptr) << "after each photo";
}

// The notice shows on the window while the next photo is taken, and is in neither picture.
TEST_F(PhotoNotice, IsInNoPicture) {
  enterDressUp();
  photo("cameraButton");
  photo("faceCameraButton");
  ASSERT_EQ(photos.added().size(), 2u);
  ASSERT_NE(notice(), nullptr);
  photo("cameraButton");
  photo("faceCameraButton");
  ASSERT_EQ(photos.added().size(), 4u);
  EXPECT_TRUE(photos.added()[2].pixels == photos.added()[0].pixels) << "the whole-screen picture shows no notice";
  EXPECT_TRUE(photos.added()[3].pixels == photos.added()[1].pixels) << "nor does the face";
  // And it does show on the window: the frame differs where it lies, and only there.
  ticks(1);
  Bitmap shown = windowFrame();
  Bitmap picture = wholeStagePicture();
  long differ = 0, outside = 0;
  for (int y = 0; y < 960; ++y)
    for (int x = 0; x < 640; ++x)
      if (shown.pixels[y * 640 + x] != picture.pixels[y * 640 + x]) {
        ++differ;
        if (y < 960 - 160) ++outside;
      }
  EXPECT_GT(differ, 5000);
  EXPECT_EQ(outside, 0);
}

TEST_F(PhotoNotice, SaysSoWhenThePhotoCouldNotBeWritten) {
  struct LanguageAfter {
    std::string was = shownLanguage();
    ~LanguageAfter() { setShownLanguage(was); }
  } after;
  setShownLanguage("en");
  enterDressUp();
  photos.setError("No space left on device");
  photo("cameraButton");
  ASSERT_NE(notice(), nullptr);
  EXPECT_EQ(notice()->text(), "Photo not saved\nPictures/Kavela");
  Keyboard::current().key("Ctrl+O");
  EXPECT_TRUE(browser.opened().empty());
  photos.setError(std::nullopt);
  photos.setCanTakePictures(false);  // the folder cannot be made or written
  root->notices->hide();
  photo("cameraButton");
  ASSERT_NE(notice(), nullptr);
  EXPECT_EQ(notice()->text(), "Photo not saved\nPictures/Kavela");
}

TEST(PhotoNoticeFolder, ShownUnderTheHomeFolderWithoutIt) {
  EXPECT_EQ(folderAsShown(homeFolder() / "Pictures" / "Kavela"), "Pictures/Kavela");
  EXPECT_EQ(folderAsShown("/srv/photos/Kavela"), "/srv/photos/Kavela");
  EXPECT_EQ(folderAsShown(homeFolder()), homeFolder().string());
}

}  // namespace
}  // namespace kavela::testing
