/*
 * Drives the home room's strip of views through button taps and checks positions, sounds and
 * screen changes tick by tick. Tests usually write the strip's x directly to choose a starting
 * view, tap, then advance ticks and look. Pans settle on a view, and menu buttons fade the room
 * and hand over to another screen once the start sound ends. Both use the root's second sound
 * channel, so a later short sound replaces the start sound there.
 */
#include <vector>

#include "rooms/RoomsFixture.h"

namespace kavela::testing {
namespace {

using AtHomeRoom = RoomsFixture;

struct PanCase {
  const char* what;
  double from;
  const char* button;
  std::vector<double> xPerTick;  // the strip's x after each tick
  const char* sound;             // the short sound heard
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of its raw bytes.
void PrintTo(const PanCase& c, std::ostream* os) { *os << c.what; }

class Pan : public RoomsFixture, public ::testing::WithParamInterface<PanCase> {};

TEST_P(Pan, StripMovesAndSettlesOnAView) {
  const PanCase& c = GetParam();
  startToHome();
  atHome().homeMenu.x = c.from;
  size_t playedBefore = sound.played.size();
  ASSERT_TRUE(tap(std::string("home.atHome.") + c.button));
  // A bump stops the pan sound it has just started and plays its own.
  std::vector<std::string> heard;
  // Counting from playedBefore leaves out sounds from startup. In a bump the list is Select01,
  // then Select02, and just the second may still be playing; an expired channel counts as stopped.
  for (size_t i = playedBefore; i < sound.played.size(); ++i) {
    heard.push_back(sound.played[i].asset);
    auto channel = sound.played[i].channel.lock();
    EXPECT_EQ(channel && channel->playing(), heard.back() == c.sound) << heard.back();
  }
  EXPECT_EQ(heard.back(), c.sound);
  EXPECT_EQ(heard.front(), "Select01");
  EXPECT_EQ(root->soundChannel02->asset(), c.sound);
  for (size_t t = 0; t < c.xPerTick.size(); ++t) {
    ticks(1);
    // The expected values are rounded to two decimals, hence the tolerance.
    EXPECT_NEAR(atHome().homeMenu.x, c.xPerTick[t], 0.01) << "after tick " << t + 1;
  }
}

// A pan covers 5/9, 8/9 and then all of its way in three ticks: 479 * 5/9 = 266.11, 479 * 8/9 =
// 425.78. A bump first goes 26 outwards in two ticks (479 + 19.5 = 498.5, then 505) and returns in
// three by the same fractions: 505 - 26 * 5/9 = 490.56. The repeated last values check that the
// strip stays put.
INSTANTIATE_TEST_SUITE_P(
    AtHome, Pan,
    ::testing::Values(
        PanCase{"LeftOnMiddle", 0, "leftButton", {266.11, 425.78, 479, 479, 479, 479}, "Select01"},
        PanCase{"RightOnMiddle", 0, "rightButton", {-266.11, -425.78, -479, -479, -479}, "Select01"},
        PanCase{"RightOnLeftView", 479, "rightButton", {212.89, 53.22, 0, 0, 0}, "Select01"},
        PanCase{"LeftOnLeftViewBumps", 479, "leftButton", {498.5, 505, 490.56, 481.89, 479, 479, 479}, "Select02"},
        PanCase{"RightOnRightViewBumps", -479, "rightButton", {-498.5, -505, -490.56, -481.89, -479, -479}, "Select02"}),
    [](const auto& info) { return std::string(info.param.what); });

struct OverlapCase {
  double from;
  const char* first;
  const char* second;
  double end;
};

// A second tap one tick after the first starts from wherever the strip is; each pan settles
// on its own end, and a strip left between two views goes to the outer one.
TEST_F(AtHomeRoom, OverlappingPansEndOnAnOuterView) {
  const OverlapCase cases[] = {
      {AtHome::kRightView, "leftButton", "leftButton", AtHome::kLeftView},
      {AtHome::kRightView, "leftButton", "rightButton", AtHome::kRightView},
      {AtHome::kMiddleView, "leftButton", "leftButton", AtHome::kLeftView},
      {AtHome::kLeftView, "rightButton", "rightButton", AtHome::kRightView},
  };
  startToHome();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " " + c.first + " then " + c.second);
    atHome().homeMenu.x = c.from;
    ASSERT_TRUE(tap(std::string("home.atHome.") + c.first));
    ticks(1);
    ASSERT_TRUE(tap(std::string("home.atHome.") + c.second));
    // Long enough for both pans to finish, so the exact comparison below sees a strip at rest.
    ticks(12);
    EXPECT_DOUBLE_EQ(atHome().homeMenu.x, c.end);
  }
}

struct MenuCase {
  const char* what;
  const char* button;
  double view;
  // A plain function pointer, so the lambdas in the case list must not capture anything; the hub
  // is passed in instead.
  bool (*shown)(Home&);
  bool soundOff;
};

void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.what; }

class MenuButton : public RoomsFixture, public ::testing::WithParamInterface<MenuCase> {};

// The room leaves when its start sound has ended, not when its fade has: a long start sound
// keeps the faded room waiting, whatever short sounds are played meanwhile, also with the
// sound switched off.
TEST_P(MenuButton, LeavesWhenItsStartSoundEnds) {
  const MenuCase& c = GetParam();
  sound.setLength("Start01", 1000);
  startToHome();
  if (c.soundOff) { ASSERT_TRUE(tap("home.atHome.sound_atHome.soundButton")); }
  atHome().homeMenu.x = c.view;
  ASSERT_TRUE(tap(std::string("home.atHome.homeMenu.") + c.button));
  // Keeps hold of the start sound's channel, because the arrow tap below puts another one into
  // soundChannel02 and the loop must go on watching this one.
  std::shared_ptr<SoundChannel> start = root->soundChannel02;
  ASSERT_EQ(start->asset(), "Start01");
  // Switching the sound off mutes the channel but does not stop it, so it can still time the
  // departure.
  EXPECT_DOUBLE_EQ(start->transform().volume, c.soundOff ? 0 : 1);
  ticks(5);
  EXPECT_DOUBLE_EQ(atHome().alpha, 0);
  // The arrows stay live; a pan (not a bump) plays a short sound of its own meanwhile.
  ASSERT_TRUE(tap(c.view == AtHome::kLeftView ? "home.atHome.rightButton" : "home.atHome.leftButton"));
  EXPECT_EQ(root->soundChannel02->asset(), "Select01");
  // Starts at the five ticks already spent; the limit of 100 ends the loop if the sound never
  // stops.
  int waited = 5;
  for (; start->playing() && waited < 100; ++waited) {
    EXPECT_FALSE(c.shown(hub())) << "after " << waited << " ticks";
    ticks(1);
  }
  EXPECT_GE(waited, 29);
  // No tick lies between the sound's end and this check, so the switch must come within that same
  // tick.
  EXPECT_TRUE(c.shown(hub()));
  EXPECT_TRUE(logged("atHomeリスナー解除"));
  EXPECT_EQ(logged("ま～だだよ"), std::string(c.button) == "dekakeruButton");
}

INSTANTIATE_TEST_SUITE_P(
    AtHome, MenuButton,
    ::testing::Values(
        MenuCase{"KigaeruToDressUp", "kigaeruButton", AtHome::kMiddleView, [](Home& h) { return h.atChange != nullptr; }, false},
        MenuCase{"OnedariToStudyRoom", "onedariButton", AtHome::kRightView, [](Home& h) { return h.studyRoom != nullptr; }, false},
        MenuCase{"DekakeruToGuide", "dekakeruButton", AtHome::kLeftView, [](Home& h) { return h.howToPlay != nullptr; }, false},
        MenuCase{"DekakeruSoundOff", "dekakeruButton", AtHome::kLeftView, [](Home& h) { return h.howToPlay != nullptr; }, true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(AtHomeRoom, SecondMenuButtonDuringTheFadeDoesNothing) {
  // The long start sound keeps the room in place while the strip pans and the second button is
  // tapped.
  sound.setLength("Start01", 1000);
  startToHome();
  atHome().homeMenu.x = AtHome::kLeftView;
  const int startsBefore = plays("Start01");
  ASSERT_TRUE(tap("home.atHome.homeMenu.dekakeruButton"));
  ticks(1);
  ASSERT_TRUE(tap("home.atHome.rightButton"));
  // A pan takes three ticks, which brings the other menu button's view into place before it is
  // tapped.
  ticks(3);
  ASSERT_TRUE(tap("home.atHome.homeMenu.kigaeruButton"));
  ASSERT_TRUE(tap("home.atHome.homeMenu.kigaeruButton"));
  EXPECT_EQ(plays("Start01"), startsBefore + 1);
  ASSERT_GE(tickUntil([&] { return hub().howToPlay != nullptr; }), 0);
  // Gives a wrongly accepted second tap time to show its effect.
  ticks(40);
  EXPECT_EQ(hub().atChange, nullptr);
  EXPECT_NE(hub().howToPlay, nullptr);
}

TEST_F(AtHomeRoom, EveryNewRoomSetsTheHomeAdUnit) {
  Services::current().settings.homeAdUnit = "ca-app-pub-1234567890123456/1234567890";
  startToHome();
  EXPECT_EQ(ads.adUnit(), "ca-app-pub-1234567890123456/1234567890");
  EXPECT_TRUE(logged("atHome初期化"));
  // Overwrites the unit so that the last check passes only if the new room sets it again.
  ads.configure("another");
  enterGuide();
  ASSERT_TRUE(tap("home.howToPlay.closeHTP"));
  ticks(1);
  ASSERT_NE(hub().atHome, nullptr);
  EXPECT_EQ(ads.adUnit(), "ca-app-pub-1234567890123456/1234567890");
}

}  // namespace
}  // namespace kavela::testing
