// Photos dropped onto the window while the dressing room is idle: the look they carry goes
// on the heroine as one change that undo takes back, and leaving keeps it; photos without a
// look, damaged ones and drops during an action change nothing.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "DollState.h"
#include "DressUpFixture.h"
#include "look/LookJson.h"
#include "platform/Application.h"
#include "platform/photos/PngFile.h"
#include "platform/text/Keyboard.h"

namespace kavela::testing {
namespace {

// Each test writes real PNG files into a private folder and hands their paths to the application's
// file-drop signal. The result is then read from the live look, the doll's layers and the saved
// record.
class LookDrop : public DressUpFixture {
 protected:
  // The process id keeps test processes running at the same time out of each other's folder; tests
  // within one process reuse the name, as the destructor removes the folder.
  std::filesystem::path folder = std::filesystem::temp_directory_path() / ("kavela-drop-" + std::to_string(::getpid()));
  LookDrop() { std::filesystem::create_directories(folder); }
  ~LookDrop() override { std::filesystem::remove_all(folder); }

  std::string photo(const std::string& name, const std::string& look) {
    std::string path = (folder / name).string();
    // writePng takes an open descriptor, so the file is opened here and closed after the write;
    // O_TRUNC lets a name be used again.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    Bitmap picture(8, 8, 0xffffffff);
    std::string error;
    EXPECT_TRUE(writePng(fd, picture, look, error)) << error;
    ::close(fd);
    return path;
  }
  // The tests compare the look right after this call, with no tick between, so the drop has to
  // take effect while the signal is being emitted.
  void drop(const std::string& path) { Application::current().onFileDrop.emit(path); }
  // A failed ASSERT here leaves only this helper; the calling test goes on.
  void waitIdle() { ASSERT_GE(tickUntil([&] { return atChange().idle(); }, 120), 0); }
  // A reference to the live state: a test that needs the look from before a step must copy it into
  // its own OutfitState.
  const OutfitState& look() { return hub(); }

  static OutfitState photographed() {
    OutfitState look;
    look.dataHf = "h01f";
    look.dataHb = "h01b";
    look.dataHrC = "black";  // the hair band shows
    look.dataT = "t00";
    look.dataOn = "on04";    // the underwear shows
    look.dataSh = "sh07";
    look.ccShFNo = "cc4";
    look.dataSEs = "ses02";  // the strip place that shows es03
    look.dataEs = "es03";
    look.dataEyC = "white";
    look.dataSkC = "black";
    look.wall = "w06";
    look.dataText = "ドロップ";
    return look;
  }
};

TEST_F(LookDrop, APhotosLookIsWornAsOneChangeAndLeavingKeepsIt) {
  enterDressUp();
  ticks(1);
  const OutfitState before = look();
  drop(photo("Kavela 2026-12-24 00-01-02.png", lookAsJson(photographed())));
  EXPECT_TRUE(look() == photographed());
  // Equal state fields don't prove the layers followed, so the doll on screen is compared with one
  // built afresh from the same state.
  auto shown = dollState(atChange());
  auto fresh = freshDollState(hub());
  EXPECT_TRUE(shown == fresh) << describe(shown, fresh);
  EXPECT_TRUE(atChange().hairBand.visible);
  EXPECT_TRUE(atChange().underwear.visible);
  EXPECT_EQ(atChange().commentBox.inputComment.text(), "ドロップ");
  EXPECT_TRUE(std::get<std::string>(savedRecord().at("wall_01")) == before.wall) << "nothing is saved by a drop";

  Keyboard::current().key("Ctrl+Z");
  EXPECT_TRUE(look() == before) << "one undo takes the whole look back";
  // The field shows the comment as shownAs gives it, so the raw dataText is not what to compare
  // with.
  EXPECT_EQ(atChange().commentBox.inputComment.text(), CommentBox::shownAs(before.dataText));
  Keyboard::current().key("Ctrl+Y");
  EXPECT_TRUE(look() == photographed());
  leaveDressUp();
  EXPECT_EQ(std::get<std::string>(savedRecord().at("wall_01")), "w06");
  EXPECT_EQ(std::get<std::string>(savedRecord().at("dataCC_ShNo")), "cc4");
}

TEST_F(LookDrop, PhotosWithoutALookOrWithADamagedOneAndDropsDuringAnActionChangeNothing) {
  enterDressUp();
  ticks(1);
  const OutfitState before = look();
  std::string damaged = lookAsJson(photographed());
  // Losing its last characters takes the closing brace off the JSON, so it no longer parses.
  damaged.resize(damaged.size() - 3);
  // Offset 14 is where the hair code starts when the text opens with {"dataHf_01":" (14
  // characters, 0 to 13), so h01f becomes h42f. The last path names a file that is never created.
  const std::string refused[] = {photo("plain.png", ""), photo("damaged.png", damaged),
                                 photo("unknown.png", lookAsJson(photographed()).replace(14, 4, "h42f")),
                                 (folder / "gone.png").string()};
  for (const std::string& path : refused) {
    clearCapturedDebugLines();
    drop(path);
    EXPECT_TRUE(look() == before) << path;
    bool named = false;
    // rfind with position 0 matches only at the start of the line.
    for (const std::string& line : capturedDebugLines()) named |= line.rfind("look refused: " + path, 0) == 0;
    EXPECT_TRUE(named) << "a log line names " << path;
  }
  const std::string good = photo("good.png", lookAsJson(photographed()));
  ASSERT_TRUE(tap("home.atChange.menuBs.wallButton"));
  // Copied after the tap, which may already have changed the wallpaper; no tick runs before the
  // drop, so the button's action is still going.
  const OutfitState stepped = look();
  drop(good);
  EXPECT_TRUE(look() == stepped) << "the wallpaper button's action still runs";
  waitIdle();
  // The same file is now accepted, so the earlier refusal came from the running action and not
  // from the photo.
  drop(good);
  EXPECT_TRUE(look() == photographed());
}

TEST_F(LookDrop, AStartingLookFromAPhotoIsWornAndSavedOnlyWhenTheDressingRoomIsLeft) {
  auto made = std::make_unique<Main>();
  // Set before addChild, so the look is in place when Main joins the stage; the stage then owns
  // Main and root only points to it.
  made->lookFromPhoto = photographed();  // as kavela --look-from PHOTO hands it over
  root = &static_cast<Main&>(stage.addChild(std::move(made)));
  startToHome();
  EXPECT_TRUE(look() == photographed());
  EXPECT_EQ(std::get<std::string>(savedRecord().at("wall_01")), OutfitState{}.wall) << "not saved at the start";
  enterDressUp();
  ticks(1);
  auto shown = dollState(atChange());
  auto fresh = freshDollState(hub());
  EXPECT_TRUE(shown == fresh) << describe(shown, fresh);
  Keyboard::current().key("Ctrl+Z");
  EXPECT_TRUE(look() == photographed()) << "the starting look is where the visit's history begins";
  // No edit was made during the visit, so what is saved here is the photo's look itself.
  leaveDressUp();
  EXPECT_EQ(std::get<std::string>(savedRecord().at("wall_01")), "w06");
  EXPECT_EQ(std::get<std::string>(savedRecord().at("dataTextl_01")), "ドロップ");
}

}  // namespace
}  // namespace kavela::testing
