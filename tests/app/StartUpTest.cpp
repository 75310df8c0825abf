/*
 * Follows the game from its start through the title to the home room: what is written to the
 * record, how many ticks the title takes, and what the hub and the music take from a saved record.
 * Tests that need an earlier save give the fixture a store with useStore before start(), since the
 * record is read while the game starts up. Ticks are counted exactly, so a change to the title's
 * animation lengths shows up here.
 */
#include "app/StartPage.h"
#include "rooms/SoundOnOff.h"
#include "platform/Application.h"
#include "support/GameFixture.h"

namespace kavela::testing {
namespace {

using StartUp = GameFixture;

TEST_F(StartUp, FirstStartWritesAllDefaultsNoFlagAndNoMusic) {
  start();
  const auto& values = store->open("kavelaData").values();
  EXPECT_EQ(values.size(), 31u);
  EXPECT_FALSE(values.count("loadFlag"));
  EXPECT_FALSE(values.count("loadFlag2"));
  // Left alone, the title stays: without a tap the game neither moves on to the home room nor
  // starts the tune.
  ticks(60);
  EXPECT_EQ(plays("Music02"), 0);
  EXPECT_NE(root->startPage, nullptr);
  EXPECT_DOUBLE_EQ(root->startPage->x, 320);
  EXPECT_DOUBLE_EQ(root->startPage->y, 480);
}

TEST_F(StartUp, LookSavedWithoutVariantsGetsOnlyTheVariantDefaults) {
  MemoryStore::Records before;
  before["kavelaData"] = {{"loadFlag", std::string("1")}, {"dataT_01", std::string("t07")}};
  useStore(std::make_unique<MemoryStore>(before));
  start();
  StoreRecord& r = store->open("kavelaData");
  // The two keys put in above and the six variants; the rest of the look is not filled in.
  EXPECT_EQ(r.values().size(), 2u + 6u);
  EXPECT_EQ(r.text("dataT_01"), "t07");
  EXPECT_EQ(r.text("dataCC_TNo"), "cc1");
}

TEST_F(StartUp, HubShowsOnTheFirstTickAfterTheTitleFinishesAndTitleTearsDownAfter) {
  start();
  ASSERT_TRUE(tap("startPage.startButton"));
  int ticksToFinish = tickUntil([&] { return root->startPage->finishStartPage; });
  // Squash 3, settle 7 and fade 8 ticks, 18 in all.
  EXPECT_EQ(ticksToFinish, 3 + 7 + 8);
  EXPECT_FALSE(hub().onStage());
  // Leaves only the lines of the next tick in the log, so their order shows that the hub is set up
  // before the title is torn down.
  clearCapturedDebugLines();
  ticks(1);
  EXPECT_TRUE(hub().onStage());
  EXPECT_EQ(root->startPage, nullptr);
  const auto& lines = capturedDebugLines();
  auto hubSetUp = std::find(lines.begin(), lines.end(), "home初期化");
  auto titleToggleGone = std::find(lines.begin(), lines.end(), "SoundOnOffリスナー解除");
  ASSERT_NE(hubSetUp, lines.end());
  ASSERT_NE(titleToggleGone, lines.end());
  EXPECT_LT(hubSetUp, titleToggleGone);
  EXPECT_EQ(plays("Music02"), 1);
}

TEST_F(StartUp, StartButtonAnswersOnceAndRestsAtScaleOne) {
  start();
  StartPage& title = *root->startPage;
  ASSERT_TRUE(tap("startPage.startButton"));
  ticks(2);
  // The button still takes the tap, but the sequence is already running and the chime is not
  // played again.
  ASSERT_TRUE(tap("startPage.startButton"));
  EXPECT_EQ(plays("Start01"), 1);
  ticks(8);  // squash (3) and settle (7) are over
  EXPECT_DOUBLE_EQ(title.startButton.scaleX, 1);
  EXPECT_DOUBLE_EQ(title.startButton.scaleY, 1);
}

TEST_F(StartUp, TapDuringTheIntroStartsTheSequenceWhileTheIntroRunsOn) {
  start();
  StartPage& title = *root->startPage;
  ticks(3);
  ASSERT_TRUE(tap("startPage.startButton"));
  ticks(10);
  EXPECT_EQ(plays("Start01"), 1);
  // Frames count from 1: 1 + 3 + 10 = 14, and 7 more give 21. By then 17 of the 18 ticks after the
  // tap have passed, so the title is not finished yet.
  EXPECT_EQ(title.currentFrame(), 14);
  ticks(7);  // the fade is nearly over; the intro has gone on all the while
  EXPECT_EQ(title.currentFrame(), 21);
  EXPECT_FALSE(title.finishStartPage);
}

TEST_F(StartUp, DeactivationExitsAtOnceAndWritesNothing) {
  startToHome();
  int flushes = store->flushCount();
  // The application object outlives a single test, so the exit request is cleared before and
  // after.
  Application::current().clearExit();
  Application::current().onDeactivate.emit();
  EXPECT_TRUE(Application::current().exitRequested());
  EXPECT_EQ(store->flushCount(), flushes);
  Application::current().clearExit();
}

TEST_F(StartUp, SavedLookIsLoadedIntoTheHubOnce) {
  MemoryStore::Records before;
  {
    MemoryStore earlier;
    SaveRecord rec(earlier.open("kavelaData"));
    rec.writeDefaults();
    OutfitState look;
    look.dataHf = "h03f";
    look.dataHb = "h03b";
    look.ccBFNo = "cc2";
    rec.saveLook(look);
    rec.saveTune("MusicE");
    before = earlier.stored();
  }
  useStore(std::make_unique<MemoryStore>(before));
  startToHome();
  EXPECT_EQ(hub().dataHf, "h03f");
  EXPECT_EQ(hub().ccBFNo, "cc2");
  EXPECT_EQ(root->musicName, "MusicE");
  EXPECT_EQ(plays("MusicE"), 1);
}

TEST_F(StartUp, UnknownSavedTuneLeavesMusic02Playing) {
  MemoryStore::Records before;
  before["kavelaData"] = {{"loadFlag", std::string("1")}, {"dataMusicN_01", std::string("Polka")}};
  useStore(std::make_unique<MemoryStore>(before));
  startToHome();
  // The unknown name is kept as it was loaded; only the choice of what to play falls back to
  // Music02.
  EXPECT_EQ(root->musicName, "Polka");
  EXPECT_EQ(plays("Music02"), 1);
}

TEST(StartUpDeathTest, ReachingTheRootBeforeItIsMadeStopsTheGameNamingIt) {
  // The statement runs in a child process, which has to die with this message. The test uses no
  // fixture, so no root is made for it.
  EXPECT_DEATH(Main::current(), "no document root");
}

}  // namespace
}  // namespace kavela::testing
