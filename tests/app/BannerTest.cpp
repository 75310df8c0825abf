/*
 * Runs the game tick by tick to check when the banner shows and which ad unit it uses.
 */
#include "support/GameFixture.h"

namespace kavela::testing {
namespace {

using Banner = GameFixture;

constexpr int kTicksPerSecond = 30;

TEST_F(Banner, HiddenForTheFirstThirteenAndAHalfSecondsThenShownThreeTimesAMinute) {
  start();
  int shownAtStart = ads.timesShown();  // the start sequence shows and hides it at once
  EXPECT_FALSE(ads.bannerShown());
  int shownTicks = 0;
  // Stays -1 if the banner never shows; ticks count from 1, so 405 means 405 ticks have run.
  int firstShown = -1;
  for (int t = 1; t <= 60 * kTicksPerSecond; ++t) {
    ticks(1);
    if (ads.bannerShown()) {
      ++shownTicks;
      if (firstShown < 0) firstShown = t;
    }
  }
  EXPECT_EQ(firstShown, 405);  // 13.5 s
  EXPECT_EQ(ads.timesShown() - shownAtStart, 3);
  // 6.5 s at 30 ticks a second is 195, so three showings fill 585 of the 1800 ticks.
  EXPECT_EQ(shownTicks, 3 * 195);  // 6.5 s each
  EXPECT_TRUE(logged("広告開始"));
  EXPECT_TRUE(logged("広告非表示"));
}

TEST_F(Banner, UsesTheHomeRoomsUnitAfterTheFirstHomeRoom) {
  Services::current().settings.bannerAdUnit = "ca-app-pub-1111111111111111/1111111111";
  Services::current().settings.homeAdUnit = "ca-app-pub-1111111111111111/2222222222";
  start();
  EXPECT_EQ(ads.adUnit(), "ca-app-pub-1111111111111111/1111111111");
  startToHome();
  EXPECT_EQ(ads.adUnit(), "ca-app-pub-1111111111111111/2222222222");
  // The home unit must hold for another 900 ticks, not just on arrival.
  ticks(30 * kTicksPerSecond);
  EXPECT_EQ(ads.adUnit(), "ca-app-pub-1111111111111111/2222222222");
}

}  // namespace
}  // namespace kavela::testing
