// The tops and shoes menus as drag-scrolled strips on the dress-up screen, with the art's
// arrows and finger hint.
#include "StripFixture.h"
#include "WardrobeFixture.h"

namespace kavela::testing {
namespace {

using StripMenus = WardrobeFixture;

TEST_F(StripMenus, OpenAtTheTopEndAndScrollToTheBottomEnd) {
  enterDressUp();
  for (const char* category : {"Tops", "Shoes"}) {
    SCOPED_TRACE(category);
    auto& strip = dynamic_cast<MenuMove&>(openMenu(category));
    Finger& finger = partOf<Finger>(strip, "Finger");
    // The open strip also holds arrows and a finger hint, which could add to its height. A fresh
    // clip of the same symbol measures the art alone; art 1400 high would give a limit of 960 -
    // 1400 = -440.
    const Clip drawn(std::string("M") + category);  // the strip's art alone
    EXPECT_EQ(strip.offsetLimit(), 960 - static_cast<int>(drawn.height())) << "as tall as drawn";
    EXPECT_LT(strip.offsetLimit(), 0) << "taller than the screen";
    EXPECT_EQ(strip.y, 0);
    EXPECT_FALSE(partOf<Clip>(strip, "MenuUpArrow").visible);
    EXPECT_TRUE(partOf<Clip>(strip, "MenuDownArrow").visible);
    EXPECT_TRUE(finger.dFinger.visible);
    // Each drag pulls the strip up by 800, so two reach the bottom end of a strip up to 1600
    // beyond the screen, and the limit stops it exactly there.
    drag(470, 900, 470, 100);
    drag(470, 900, 470, 100);
    EXPECT_EQ(strip.y, strip.offsetLimit());
    EXPECT_TRUE(partOf<Clip>(strip, "MenuUpArrow").visible);
    EXPECT_FALSE(partOf<Clip>(strip, "MenuDownArrow").visible);
    EXPECT_TRUE(finger.uFinger.visible);
    EXPECT_FALSE(finger.dFinger.visible);
    closeMenu(category);
  }
}

TEST_F(StripMenus, TheFingerHintSwipesByItsTwoMotions) {
  // Offsets of dFinger from its first place for frames 1 to 17, stored from index 0; from frame 18
  // on it rests at -320.
  const double dOffsets[] = {0, -24.7924, -48.9143, -72.3505, -95.101, -117.166, -138.56, -159.253, -179.276,
                             -198.613, -217.265, -235.23, -252.526, -269.135, -285.044, -300.282, -314.85};
  enterDressUp();
  auto& strip = dynamic_cast<MenuMove&>(openMenu("Tops"));
  Finger& finger = partOf<Finger>(strip, "Finger");
  // The hint loops every 30 frames, so 45 steps visit each frame at least once, wherever the loop
  // stands at the start, and also cross the jump back to frame 1.
  for (int i = 0; i < 45; ++i) {
    const int k = finger.currentFrame();
    SCOPED_TRACE("frame " + std::to_string(k));
    const double d = k <= 17 ? dOffsets[k - 1] : -320;
    // cFinger goes down by 190 over frames 1 to 16 and back up over the next 14: y is -43.5 at
    // frame 1, 146.5 at frame 16 and -43.5 again at frame 30.
    const double c = k <= 16 ? 190.0 / 15 * (k - 1) : 190 - 190.0 / 14 * (k - 16);
    EXPECT_NEAR(finger.dFinger.y, 206.5 + d, 1e-3);
    EXPECT_NEAR(finger.cFinger.y, -43.5 + c, 1e-3);
    EXPECT_EQ(finger.dFinger.x, 0);
    ticks(1);
  }
}

}  // namespace
}  // namespace kavela::testing
