// The home room, the study room and the guide played from the keyboard: the focus ring's
// reading order and directions, Enter as a tap, Esc as the close button of what is open.
#include <string>
#include <vector>

#include "app/Home.h"
#include "platform/FocusRing.h"
#include "platform/KeyPlay.h"
#include "platform/text/Keyboard.h"
#include "rooms/RoomsFixture.h"

namespace kavela::testing {
namespace {

class KeyPlayRooms : public RoomsFixture {
 protected:
  void key(const std::string& name) { Keyboard::current().key(name); }
  FocusRing& ring() { return root->keys->ring(); }
  std::string pathOf(const DisplayObject* d) {
    std::string path;
    for (; d && d != root; d = d->parent()) path = d->name + (path.empty() ? "" : "." + path);
    return path;
  }
  // The paths the ring visits when `name` is pressed `times` times.
  std::vector<std::string> visits(const std::string& name, int times) {
    std::vector<std::string> seen;
    for (int i = 0; i < times; ++i) {
      key(name);
      seen.push_back(pathOf(ring().focused()));
    }
    return seen;
  }
  // Tabs until the ring holds `element` (at most twice round); false if it never does.
  bool tabTo(const DisplayObject& element) {
    for (int i = 0; i < 20; ++i) {
      key("Tab");
      if (ring().focused() == &element) return true;
    }
    return false;
  }
};

// What the home room's middle view shows to tap, top to bottom and left to right; what lies
// on the strip's other views, out of the stage, is left out until it pans in.
TEST_F(KeyPlayRooms, TabGoesThroughTheHomeRoomInReadingOrder) {
  startToHome();
  ASSERT_DOUBLE_EQ(atHome().homeMenu.x, AtHome::kMiddleView);
  const std::vector<std::string> order = {"home.atHome.sound_atHome.soundButton", "home.atHome.homeMenu.kigaeruButton",
                                          "home.atHome.leftButton", "home.atHome.rightButton"};
  EXPECT_FALSE(ring().shown());
  std::vector<std::string> round = order;
  round.push_back(order.front());  // and round again
  EXPECT_EQ(visits("Tab", 5), round);
  EXPECT_TRUE(ring().shown());
  // Back the other way with Shift+Tab.
  EXPECT_EQ(visits("Shift+Tab", 2), (std::vector<std::string>{order[3], order[2]}));
  // The arrows go to the nearest element that way, and stay where nothing lies that way.
  EXPECT_EQ(visits("Right", 2), (std::vector<std::string>{order[1], order[3]}));
  EXPECT_EQ(visits("Up", 2), (std::vector<std::string>{order[0], order[0]}));
  EXPECT_EQ(visits("Down", 1), std::vector<std::string>{order[1]});
  EXPECT_EQ(visits("Left", 2), (std::vector<std::string>{order[2], order[2]}));
  EXPECT_EQ(visits("Down", 1), std::vector<std::string>{order[2]}) << "nothing lies below the left arrow";
}

// Enter on the right arrow does what a tap on it does: the strip pans to the right-hand view
// with the pan sound; once it is there, the study room's button is in the ring's order.
TEST_F(KeyPlayRooms, EnterTapsTheFocusedButtonAsATapWould) {
  startToHome();
  ASSERT_TRUE(tabTo(atHome().rightButton));
  int selects = plays("Select01");
  key("Return");
  EXPECT_EQ(plays("Select01"), selects + 1);
  ticks(6);
  EXPECT_DOUBLE_EQ(atHome().homeMenu.x, AtHome::kRightView);
  EXPECT_TRUE(tabTo(atHome().homeMenu.onedariButton));
  key("space");
  ASSERT_GE(tickUntil([&] { return hub().studyRoom != nullptr; }), 0) << "Space taps as Enter does";
}

// A touch of the player's own hides the ring; the next key shows it where it was.
TEST_F(KeyPlayRooms, ATouchHidesTheRingUntilTheNextKey) {
  startToHome();
  ASSERT_TRUE(tabTo(atHome().leftButton));
  ASSERT_TRUE(tap("home.atHome.rightButton"));
  ticks(1);
  EXPECT_FALSE(ring().shown());
  key("Tab");
  EXPECT_EQ(ring().focused(), &atHome().leftButton);
  EXPECT_TRUE(ring().shown());
}

// With nothing open, Esc leaves everything as it is: no sound, no pan, no screen change.
TEST_F(KeyPlayRooms, EscapeWithNothingOpenDoesNothing) {
  startToHome();
  ticks(5);
  size_t heard = sound.played.size();
  double x = atHome().homeMenu.x;
  key("Escape");
  ticks(30);
  EXPECT_EQ(sound.played.size(), heard);
  EXPECT_DOUBLE_EQ(atHome().homeMenu.x, x);
  EXPECT_NE(hub().atHome, nullptr);
  EXPECT_EQ(hub().studyRoom, nullptr);
}

// Esc is the study room's close button: it answers when a tap on it would (after the music's
// fade-out), and takes the player home.
TEST_F(KeyPlayRooms, EscapeClosesTheStudyRoomAsItsCloseButton) {
  startToHome();
  enterStudyRoom();
  for (int i = 0; i < 60 && hub().studyRoom; ++i) {
    key("Escape");
    ticks(1);
  }
  EXPECT_EQ(hub().studyRoom, nullptr);
  EXPECT_NE(hub().atHome, nullptr);
}

TEST_F(KeyPlayRooms, EscapeClosesTheGuide) {
  startToHome();
  enterGuide();
  for (int i = 0; i < 60 && hub().howToPlay; ++i) {
    key("Escape");
    ticks(1);
  }
  EXPECT_EQ(hub().howToPlay, nullptr);
  EXPECT_NE(hub().atHome, nullptr);
}

// F1 shows the keys' help (the ring out of sight meanwhile) and hides it again; Esc hides it
// before it closes anything.
TEST_F(KeyPlayRooms, F1ShowsAndHidesTheHelp) {
  startToHome();
  enterStudyRoom();
  key("Tab");
  ASSERT_TRUE(ring().shown());
  key("F1");
  ticks(1);
  EXPECT_TRUE(root->keys->helpShown());
  EXPECT_FALSE(ring().shown()) << "the ring is not drawn over the help";
  key("F1");
  EXPECT_FALSE(root->keys->helpShown());
  EXPECT_TRUE(ring().shown());
  key("F1");
  key("Escape");
  ticks(1);
  EXPECT_FALSE(root->keys->helpShown());
  EXPECT_NE(hub().studyRoom, nullptr);
}

}  // namespace
}  // namespace kavela::testing
