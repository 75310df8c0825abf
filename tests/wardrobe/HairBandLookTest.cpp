// The hair band as the player sees it: style 01 wears its band only on black or white hair,
// and the band is drawn by its own layer alone.
#include "WardrobeFixture.h"
#include "platform/Renderer.h"

namespace kavela::testing {
namespace {

using HairBandLook = WardrobeFixture;

// Pixels of the band's pink over the top of the head (the face square's upper part).
int pinkOverTheHead(Stage& stage) {
  Bitmap shot = Renderer::capture(stage, stage.rasters(), 0, 0, {75, 20, 220, 100}, 0xFFFFFFFF);
  int pink = 0;
  for (uint32_t p : shot.pixels) {
    int r = p >> 16 & 0xff, g = p >> 8 & 0xff, b = p & 0xff;
    pink += r > 200 && b > 120 && g < r - 90;
  }
  return pink;
}

TEST_F(HairBandLook, StyleOneShowsItsBandOnlyOnBlackOrWhiteHair) {
  enterDressUp();
  ASSERT_EQ(label("hairF"), "h01f");
  ticks(1);
  EXPECT_LT(pinkOverTheHead(stage), 50) << "yellow hair: no band";
  ASSERT_TRUE(tap("home.atChange.menuBs.colorButton"));
  ticks(8);
  ASSERT_TRUE(tap("home.atChange.colorEditer.hairBset.hairBtnB"));
  ASSERT_TRUE(tap("home.atChange._closeColorEditer"));
  ticks(8);
  EXPECT_GT(pinkOverTheHead(stage), 500) << "black hair: the band shows";
  choose("Hair", "mh02");
  EXPECT_LT(pinkOverTheHead(stage), 50) << "another style: no band";
}

}  // namespace
}  // namespace kavela::testing
