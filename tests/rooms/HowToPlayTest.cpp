#include "rooms/PulsingButton.h"
#include "rooms/RoomsFixture.h"

namespace kavela::testing {
namespace {

using Guide = RoomsFixture;

// Every step goes through hit-testing, so a button that its page shows but that does not
// answer fails here.
TEST_F(Guide, PagesForwardAndBackAndEachPagesButtonsAnswerOnEveryReturn) {
  const std::pair<const char*, const char*> steps[] = {
      {"nextButton1", "page2"}, {"nextButton2", "page3"}, {"backButton2", "page2"},
      {"backButton1", "page1"}, {"nextButton1", "page2"}, {"nextButton2", "page3"},
      {"backButton2", "page2"}, {"nextButton2", "page3"},
  };
  startToHome();
  enterGuide();
  EXPECT_EQ(howToPlay().currentLabel(), "page1");
  EXPECT_TRUE(logged("HowToPlay初期化"));
  for (auto [button, page] : steps) {
    SCOPED_TRACE(std::string(button) + " to " + page);
    ASSERT_TRUE(tap(std::string("home.howToPlay.") + button));
    EXPECT_EQ(howToPlay().currentLabel(), page);
    ticks(3);
  }
}

// Closing from any page returns to the home room on its left-hand view; the next visit is a
// new guide on its first page.
TEST_F(Guide, CloseFromAnyPageReturnsHomeOnTheLeftView) {
  const char* forward[] = {"nextButton1", "nextButton2"};
  startToHome();
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE(page);
    enterGuide();
    EXPECT_EQ(howToPlay().currentLabel(), "page1");
    for (int i = 0; i + 1 < page; ++i) ASSERT_TRUE(tap(std::string("home.howToPlay.") + forward[i]));
    EXPECT_EQ(howToPlay().currentLabel(), "page" + std::to_string(page));
    ASSERT_TRUE(tap("home.howToPlay.closeHTP"));
    ticks(1);
    ASSERT_EQ(hub().howToPlay, nullptr);
    ASSERT_NE(hub().atHome, nullptr);
    EXPECT_DOUBLE_EQ(atHome().homeMenu.x, AtHome::kLeftView);
  }
}

struct PulseCase {
  const char* symbol;
  const char* inner;
  int loop;
};

// However the inner animation has been put out of step, the button's loop restarts it: from
// the button's next wrap on, the inner clip runs as it did in a clean loop.
TEST_F(Guide, ArrowButtonsRestartTheirInnerAnimationEveryLoop) {
  const PulseCase cases[] = {{"NextButton1", "animeNext1", 60},
                             {"NextButton2", "animeNext2", 60},
                             {"BackButton1", "animeBackButton1", 40}};
  for (const PulseCase& c : cases) {
    SCOPED_TRACE(c.symbol);
    auto made = ArtLibrary::create(c.symbol);
    ASSERT_NE(dynamic_cast<PulsingButton*>(made.get()), nullptr);
    auto& button = stage.add(std::unique_ptr<Clip>(static_cast<Clip*>(made.release())));
    auto& inner = dynamic_cast<Clip&>(*button.findPath(c.inner));
    ASSERT_EQ(button.totalFrames(), c.loop);
    ASSERT_TRUE(button.isPlaying());
    ticks(c.loop);  // one whole loop: from here on every loop runs alike
    ASSERT_EQ(button.currentFrame(), 1);
    std::vector<int> clean;
    for (int t = 0; t < c.loop; ++t, ticks(1)) clean.push_back(inner.currentFrame());
    inner.gotoAndStop(7);
    ticks(c.loop / 2);
    EXPECT_FALSE(inner.isPlaying());
    ticks(c.loop - button.currentFrame() + 1);  // on to the button's frame 1
    ASSERT_EQ(button.currentFrame(), 1);
    std::vector<int> after;
    for (int t = 0; t < c.loop; ++t, ticks(1)) after.push_back(inner.currentFrame());
    EXPECT_EQ(after, clean);
    EXPECT_TRUE(inner.isPlaying());
    stage.removeChild(button);
    ticks(1);
  }
}

}  // namespace
}  // namespace kavela::testing
