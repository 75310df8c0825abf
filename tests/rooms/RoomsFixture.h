#pragma once
// The whole game on the home room, with trips to the other rooms through their buttons.
#include "rooms/AtHome.h"
#include "rooms/HowToPlay.h"
#include "rooms/StudyRoom.h"
#include "support/GameFixture.h"

namespace kavela::testing {

class RoomsFixture : public GameFixture {
 protected:
  RoomsFixture() { sound.setLength("Start01", 100); }

  AtHome& atHome() { return *hub().atHome; }
  StudyRoom& studyRoom() { return *hub().studyRoom; }
  HowToPlay& howToPlay() { return *hub().howToPlay; }

  // Taps a menu button on the view that shows it and waits for the hub to switch.
  template <typename Shown>
  void leaveHomeBy(double view, const std::string& button, Shown shown) {
    ASSERT_NE(hub().atHome, nullptr);
    atHome().homeMenu.x = view;
    ASSERT_TRUE(tap("home.atHome.homeMenu." + button));
    ASSERT_GE(tickUntil(shown), 0) << button;
  }
  void enterStudyRoom() {
    leaveHomeBy(AtHome::kRightView, "onedariButton", [&] { return hub().studyRoom != nullptr; });
  }
  void enterGuide() {
    leaveHomeBy(AtHome::kLeftView, "dekakeruButton", [&] { return hub().howToPlay != nullptr; });
  }
  void closeStudyRoom() {
    ASSERT_TRUE(tap("home.studyRoom.closeStudy"));
    ticks(1);
    ASSERT_EQ(hub().studyRoom, nullptr);
  }
  // Taps the study room's close button once a tick; the ticks that went by before a tap took
  // the player home (-1: none did).
  int ticksUntilCloseAnswers(int limit = 40) {
    for (int k = 0; k < limit; ++k) {
      if (!tap("home.studyRoom.closeStudy")) return -1;
      ticks(1);
      if (hub().studyRoom == nullptr) return k;
    }
    return -1;
  }
};

}  // namespace kavela::testing
