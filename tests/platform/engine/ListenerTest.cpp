// Listener groups and buttons that lock: what every screen's set-up and teardown rely on.
#include "EngineTest.h"
#include "platform/Ancestor.h"
#include "platform/ListenerGroup.h"
#include "platform/TapButton.h"

namespace kavela::test {
namespace {

using Listeners = EngineTest;

TEST_F(Listeners, AGroupEndsAllItsListenersTogether) {
  Clip& panel = place("Panel", 100, 100);
  int taps = 0, ticksHeard = 0;
  {
    ListenerGroup group;
    // The tap helper uses touch id 0, so this handler adds 0 + 1 = 1 and the onTouchBegin handler
    // below adds another 1, which gives the expected 2.
    group.on(panel.onTap, [&](const TouchEvent& e) { taps += e.touchId + 1; });
    group.on(panel.onTick, [&] { ++ticksHeard; });
    group.on(panel.onTouchBegin, [&] { ++taps; });  // a handler may ignore the event
    tap(100, 100);
    ticks(1);
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(ticksHeard, 1);
    group.clear();
    EXPECT_TRUE(group.empty());
    tap(100, 100);
    ticks(1);
    EXPECT_EQ(taps, 2);
    // A cleared group can take listeners again. No tick runs before the scope closes, so
    // ticksHeard is still 1 there and would reach 2 below if this listener outlived its group.
    group.on(panel.onTick, [&] { ++ticksHeard; });
  }  // a group that goes ends its listeners too
  ticks(1);
  EXPECT_EQ(ticksHeard, 1);
}

TEST_F(Listeners, AHandlerMayEndItsOwnGroup) {
  Clip& panel = place("Panel", 100, 100);
  ListenerGroup group;
  int calls = 0;
  group.on(panel.onTap, [&] {
    ++calls;
    // Clearing here, while the tap is still being delivered, must also silence the second
    // listener. The count of 1 relies on this handler running first, in the order of connection.
    group.clear();
  });
  group.on(panel.onTap, [&] { ++calls; });
  tap(100, 100);
  EXPECT_EQ(calls, 1) << "a listener ended during delivery is not called";
}

TEST_F(Listeners, ButtonsAnswerOnlyWhileArmedAndArmingTwiceAddsNothing) {
  Clip& panel = place("Panel", 100, 100);
  int taps = 0;
  TapButton button(panel, [&] { ++taps; });
  tap(100, 100);
  EXPECT_EQ(taps, 0) << "a new button is disarmed";
  button.arm();
  // If the second call connected another listener, the single tap below would count 2.
  button.arm();
  tap(100, 100);
  EXPECT_EQ(taps, 1);
  button.disarm();
  tap(100, 100);
  EXPECT_EQ(taps, 1);
}

// A tool bar: every tap disarms all buttons at once, until its action is over.
TEST_F(Listeners, ASetLocksAndUnlocksAllItsButtons) {
  Clip& left = place("Panel", 100, 100);
  Clip& right = place("Panel", 400, 100);
  ButtonSet bar;
  std::vector<std::string> log;
  bar.add(left, [&] {
    // The lock covers the whole set, so a tap on either button disarms both until armAll is
    // called.
    bar.disarmAll();
    log.push_back("left");
  });
  bar.add(right, [&] {
    bar.disarmAll();
    log.push_back("right");
  });
  EXPECT_FALSE(bar.allArmed());
  bar.armAll();
  EXPECT_TRUE(bar.allArmed());
  tap(100, 100);
  tap(400, 100);
  EXPECT_EQ(log, (std::vector<std::string>{"left"})) << "the second tap comes while locked";
  EXPECT_FALSE(bar.allArmed());
  bar.armAll();
  tap(400, 100);
  EXPECT_EQ(log, (std::vector<std::string>{"left", "right"}));
}

TEST_F(Listeners, AnElementFindsItsNearestAncestorOfAClass) {
  Clip& outer = place("Nest");
  DisplayObject& okButton = *outer.findPath("inner.okButton");
  // The nearest match wins: outer is a Clip as well, but inner lies closer to the button.
  EXPECT_EQ(ancestorOf<Clip>(okButton), outer.childByName("inner"));
  EXPECT_EQ(ancestorOf<Stage>(okButton), &stage);
  // No Watched element is placed in this test, so the search runs out of parents and gives null.
  EXPECT_EQ(ancestorOf<Watched>(okButton), nullptr);
}

}  // namespace
}  // namespace kavela::test
