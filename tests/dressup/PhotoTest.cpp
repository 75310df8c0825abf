// The two photos through the tool bar's real buttons: what each picture shows and leaves out,
// checked on its pixels; one picture per tap after its own fade; a library that cannot take
// pictures; and the look each picture carries.
#include <nlohmann/json.hpp>

#include <algorithm>

#include "DressUpFixture.h"
#include "app/Home.h"
#include "rooms/SoundOnOff.h"
#include "dressup/Photos.h"
#include "platform/MainQueue.h"
#include "platform/host/Script.h"

namespace kavela::testing {
namespace {

using Photos = DressUpFixture;

constexpr int kFade = 8;

// What the stage draws with the given elements hidden, the rest as they are now.
Bitmap pictureWithout(std::initializer_list<DisplayObject*> hidden, bool faceOnly = false) {
  std::vector<bool> was;
  for (DisplayObject* e : hidden) {
    was.push_back(e->visible);
    e->visible = false;
  }
  Bitmap picture = faceOnly ? facePicture() : wholeStagePicture();
  size_t i = 0;
  for (DisplayObject* e : hidden) e->visible = was[i++];
  return picture;
}

class WholeScreenPhoto : public Photos, public ::testing::WithParamInterface<bool> {};

TEST_P(WholeScreenPhoto, ShowsTheDollWithoutToolBarToggleOrFlashAndTheCommentByTheToggle) {
  enterDressUp();
  AtChange& s = atChange();
  hub().dataCV = GetParam();
  s.commentBox.inputComment.setText("ゆめかわコーデ");
  s.commentBox.visible = GetParam();
  const Bitmap expected = pictureWithout({&s.menuBs, &s.sound_atChange});
  const Bitmap withToolBar = pictureWithout({&s.sound_atChange});
  s.commentBox.visible = false;
  const Bitmap withoutComment = pictureWithout({&s.menuBs, &s.sound_atChange});
  ASSERT_FALSE(expected.pixels == withToolBar.pixels) << "the tool bar must show in a picture to be left out";

  ASSERT_TRUE(tap("home.atChange.menuBs.cameraButton"));
  EXPECT_EQ(plays("Shutter"), 1);
  EXPECT_FALSE(s.menuBs.shown());
  EXPECT_FALSE(s.sound_atChange.shown());
  ticks(kFade - 1);
  EXPECT_TRUE(photos.added().empty()) << "the picture waits for the end of the fade";
  ticks(1);
  ASSERT_EQ(photos.added().size(), 1u);
  const Bitmap& picture = photos.added()[0];
  EXPECT_EQ(picture.width, 640);
  EXPECT_EQ(picture.height, 960);
  EXPECT_TRUE(picture.pixels == expected.pixels);
  EXPECT_EQ(picture.pixels == withoutComment.pixels, !GetParam()) << "the comment box shows only with dataCV";

  // Afterwards the screen is as before, the comment box hidden, the tool bar answering.
  EXPECT_EQ(s.childByName("cameraFl"), nullptr);
  EXPECT_FALSE(s.commentBox.visible);
  EXPECT_TRUE(s.menuBs.shown());
  EXPECT_TRUE(s.sound_atChange.shown());
  EXPECT_TRUE(toolBarAnswers());
}

INSTANTIATE_TEST_SUITE_P(CommentShownOrNot, WholeScreenPhoto, ::testing::Bool());

// The box around the pixels where two pictures differ (empty when they are the same).
struct InkBox {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  int height() const { return y1 < 0 ? 0 : y1 - y0 + 1; }
};

InkBox differences(const Bitmap& a, const Bitmap& b) {
  InkBox box;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      if (a.at(x, y) != b.at(x, y)) {
        box.x0 = std::min(box.x0, x), box.x1 = std::max(box.x1, x);
        box.y0 = std::min(box.y0, y), box.y1 = std::max(box.y1, y);
      }
  return box;
}

// Emoji are drawn no taller than the line of text around them, so a comment with emoji keeps
// its lines inside the box and starts with its first words, in the field as in the photo.
TEST_F(Photos, AnEmojiCommentKeepsItsLinesInsideTheCommentBox) {
  enterDressUp();
  AtChange& s = atChange();
  hub().dataCV = true;
  auto photoOf = [&](const char* comment) {
    s.commentBox.inputComment.setText(comment);
    size_t before = photos.added().size();
    EXPECT_TRUE(tap("home.atChange.menuBs.cameraButton"));
    ticks(kFade);
    EXPECT_EQ(photos.added().size(), before + 1);
    return photos.added().back();
  };
  const Bitmap empty = photoOf("");
  const Rect field = s.commentBox.inputComment.stageBox();
  struct Case {
    const char* plain;
    const char* withEmoji;  // the same line with emoji in place of some of its letters
  };
  for (const Case& c : {Case{"あいう", "😊🎀✨"}, Case{"きょうのコーデあ", "きょうのコーデ🎀"},
                        Case{"ゆめかわあコーデあみてね", "ゆめかわ✨コーデ😊みてね"}}) {
    const InkBox plain = differences(photoOf(c.plain), empty);
    const InkBox emoji = differences(photoOf(c.withEmoji), empty);
    ASSERT_GT(plain.height(), 0) << c.plain;
    EXPECT_GE(emoji.x0, field.x) << c.withEmoji;
    EXPECT_GE(emoji.y0, field.y) << c.withEmoji;
    EXPECT_LT(emoji.x1, field.right()) << c.withEmoji;
    EXPECT_LT(emoji.y1, field.bottom()) << c.withEmoji;
    EXPECT_LE(emoji.y0, plain.y0 + 2) << c.withEmoji << ": the first line starts where plain text starts";
    EXPECT_LE(emoji.height(), plain.height() + 4) << c.withEmoji << ": emoji taller than the line";
  }
}

TEST_F(Photos, FacePhotoIsTheSquareAroundTheFaceWithoutToolBarOrComment) {
  enterDressUp();
  AtChange& s = atChange();
  hub().dataCV = true;
  const Bitmap expected = pictureWithout({&s.menuBs, &s.commentBox}, true);
  ASSERT_TRUE(tap("home.atChange.menuBs.faceCameraButton"));
  EXPECT_EQ(plays("Shutter"), 1);
  EXPECT_TRUE(s.sound_atChange.shown()) << "the face photo keeps the sound toggle";
  ticks(kFade);
  ASSERT_EQ(photos.added().size(), 1u);
  const Bitmap& picture = photos.added()[0];
  ASSERT_EQ(picture.width, 220);
  ASSERT_EQ(picture.height, 220);
  EXPECT_TRUE(picture.pixels == expected.pixels);
  // The same pixels as the whole stage's x 75..294, y 35..254.
  const Bitmap whole = pictureWithout({&s.menuBs, &s.commentBox});
  EXPECT_EQ(picture.at(0, 0), whole.at(75, 35));
  EXPECT_EQ(picture.at(219, 219), whole.at(294, 254));
  EXPECT_EQ(picture.at(110, 110), whole.at(185, 145));
  EXPECT_TRUE(s.menuBs.shown());
  EXPECT_TRUE(toolBarAnswers());
}

TEST_F(Photos, EveryTapTakesItsOwnPictureWithTheLookItShows) {
  enterDressUp();
  hub().dataHf = "h03f";  // what the look says, whatever the layers show
  for (const char* button : {"cameraButton", "faceCameraButton", "cameraButton"}) {
    double x, y;
    ASSERT_TRUE(findTapPoint(stage, *find(std::string("home.atChange.menuBs.") + button), x, y));
    tapAt(x, y);
    ticks(3);
    tapAt(x, y);  // during the fade the tool bar is hidden and locked
    ticks(kFade - 3);
  }
  ASSERT_EQ(photos.added().size(), 3u);
  EXPECT_EQ(photos.added()[1].width, 220);
  ASSERT_EQ(photos.looks().size(), 3u);
  auto look = nlohmann::json::parse(photos.looks()[2]);
  EXPECT_EQ(look["dataHf_01"], "h03f");
  EXPECT_EQ(look["dataCV_01"], true);
  EXPECT_FALSE(look.contains("dataMusicN_01")) << "the tune is no part of the look";
  MainQueue::current().drain();
  EXPECT_TRUE(logged("撮ったよ〜"));
}

TEST_F(Photos, ALibraryThatCannotTakePicturesEndsTheFlowAsAfterAPicture) {
  photos.setCanTakePictures(false);
  enterDressUp();
  ASSERT_TRUE(tap("home.atChange.menuBs.cameraButton"));
  ticks(kFade);
  ASSERT_TRUE(tap("home.atChange.menuBs.faceCameraButton"));
  ticks(kFade);
  EXPECT_TRUE(photos.added().empty());
  EXPECT_TRUE(logged("960"));
  EXPECT_TRUE(logged("カメラ機能がないよ…！"));
  EXPECT_TRUE(atChange().menuBs.shown());
  EXPECT_TRUE(toolBarAnswers());
}

TEST_F(Photos, AnErrorOfTheLibraryOnlyWritesTheLog) {
  photos.setError("disk full");
  enterDressUp();
  ASSERT_TRUE(tap("home.atChange.menuBs.cameraButton"));
  ticks(kFade);
  MainQueue::current().drain();
  EXPECT_TRUE(logged("メモリ不足です"));
  EXPECT_TRUE(toolBarAnswers());
}

}  // namespace
}  // namespace kavela::testing
