// The look kept on close: a window closed while the dressing room shows an unsaved look keeps
// it as a draft beside the save record, which stays as it was; the next visit puts the draft
// on as one change that undo takes back, and says so outside the pictures; the back button
// saves it and ends the draft; a draft equal to the saved look ends.
#include "DressUpFixture.h"
#include "look/LookDraft.h"
#include "app/Main.h"
#include "dressup/Photos.h"
#include "platform/Application.h"
#include "platform/notice/Notice.h"
#include "platform/notice/NoticeBoard.h"
#include "platform/text/Keyboard.h"

namespace kavela::testing {
namespace {

class Draft : public DressUpFixture {
 protected:
  ~Draft() override { Application::current().clearExit(); }
  // The window closes (Alt+F4, Ctrl+Q, SIGTERM): the game ends; then it starts again on what
  // its store holds.
  void closeAndStartAgain() {
    Application::current().close();
    ASSERT_TRUE(Application::current().exitRequested());
    stage.removeChild(*root);
    root = nullptr;
    stage.tick();
    Application::current().clearExit();
    useStore(std::make_unique<MemoryStore>(store->stored()));
    startToHome();
  }
  void changeTheLook() {
    ASSERT_TRUE(tap("home.atChange.menuBs.wallButton"));
    ticks(6);
    ASSERT_TRUE(tap("home.atChange.menuBs.hairButton"));
    ticks(6);
    ASSERT_TRUE(tap("home.atChange._mHair.mh04"));
    ticks(1);
    ASSERT_TRUE(tap("home.atChange._closeHair"));
    ticks(6);
  }
  std::optional<OutfitState> draft() { return LookDraft(*store).look(); }
  const Notice* notice() { return root->notices->shown(); }
};

TEST_F(Draft, ClosingKeepsTheLookAndTheNextVisitPutsItOnAsOneChange) {
  enterDressUp();
  ticks(2);
  const OutfitState saved = hub();
  changeTheLook();
  const OutfitState dressed = hub();
  ASSERT_FALSE(dressed == saved);
  const auto recordBefore = store->stored().count(SaveRecord::kStoreName) ? savedRecord() : StoreValues{};
  closeAndStartAgain();
  ASSERT_TRUE(draft().has_value());
  EXPECT_TRUE(*draft() == dressed);
  EXPECT_EQ(store->stored().count(SaveRecord::kStoreName) ? savedRecord() : StoreValues{}, recordBefore)
      << "the record is never written by a close";
  EXPECT_TRUE(static_cast<OutfitState&>(hub()) == saved) << "the home room starts from the saved look";

  enterDressUp();
  ticks(2);
  EXPECT_TRUE(static_cast<OutfitState&>(hub()) == dressed);
  EXPECT_EQ(atChange().hairF.currentLabel(), dressed.dataHf);
  EXPECT_EQ(atChange().wallPaper.currentLabel(), dressed.wall);
  ASSERT_NE(notice(), nullptr);
  // The notice is the window's: a photo taken now is the photo without it.
  Bitmap withNotice = wholeStagePicture();
  root->notices->hide();
  ticks(1);
  EXPECT_TRUE(withNotice.pixels == wholeStagePicture().pixels);

  Keyboard::current().key("Ctrl+Z");
  EXPECT_TRUE(static_cast<OutfitState&>(hub()) == saved) << "one undo gives back the saved look";
  EXPECT_EQ(atChange().hairF.currentLabel(), saved.dataHf);
  Keyboard::current().key("Ctrl+Shift+Z");
  EXPECT_TRUE(static_cast<OutfitState&>(hub()) == dressed);

  leaveDressUp();
  EXPECT_EQ(std::get<std::string>(savedRecord().at("dataHf_01")), dressed.dataHf);
  EXPECT_EQ(std::get<std::string>(savedRecord().at("wall_01")), dressed.wall);
  EXPECT_FALSE(draft().has_value()) << "the back button ends the draft";
  closeAndStartAgain();
  enterDressUp();
  ticks(2);
  EXPECT_EQ(notice(), nullptr) << "no draft, no notice";
}

// The comment being typed when the window closes is part of the look kept.
TEST_F(Draft, KeepsTheCommentBeingTyped) {
  enterDressUp();
  ASSERT_TRUE(tap("home.atChange.menuBs.cmtBoxButton"));
  ticks(6);
  ASSERT_TRUE(tap("home.atChange.commentBox.inputComment"));
  Keyboard::current().key("Ctrl+A");
  Keyboard::current().text("またあした");
  closeAndStartAgain();
  ASSERT_TRUE(draft().has_value());
  EXPECT_EQ(draft()->dataText, "またあした");
  enterDressUp();
  ticks(2);
  EXPECT_EQ(hub().dataText, "またあした");
  EXPECT_EQ(atChange().commentBox.inputComment.text(), "またあした");
}

// Nothing to keep: a look as saved, or a close outside the dressing room, keeps no draft;
// a draft that equals the saved look ends at the next visit without a change or a notice.
TEST_F(Draft, NoDraftWithoutAnUnsavedLook) {
  enterDressUp();
  ticks(2);
  closeAndStartAgain();
  EXPECT_FALSE(draft().has_value());
  enterDressUp();
  changeTheLook();
  leaveDressUp();
  closeAndStartAgain();  // in the home room
  EXPECT_FALSE(draft().has_value());

  LookDraft(*store).keep(hub());  // a draft that equals the saved look
  ASSERT_TRUE(draft().has_value());
  enterDressUp();
  ticks(2);
  EXPECT_FALSE(draft().has_value());
  EXPECT_EQ(notice(), nullptr);
  Keyboard::current().key("Ctrl+Z");
  EXPECT_FALSE(logged("undo")) << "nothing was changed";
}

// The phone's way to the background (a script's deactivate) still keeps nothing.
TEST_F(Draft, ADeactivationKeepsNothing) {
  enterDressUp();
  changeTheLook();
  Application::current().onDeactivate.emit();
  EXPECT_FALSE(draft().has_value());
}

}  // namespace
}  // namespace kavela::testing
