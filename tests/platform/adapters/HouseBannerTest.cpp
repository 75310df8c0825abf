#include <gtest/gtest.h>

#include "platform/ArtLibrary.h"
#include "platform/Renderer.h"
#include "platform/Stage.h"
#include "platform/ads/HouseBannerService.h"

namespace kavela {
namespace {

// The banner lives in its strip, never on the stage: it covers nothing of the game, takes
// no touch and is in no picture of the stage.
TEST(HouseBanner, ShownAndHiddenInItsOwnStrip) {
  Stage stage(StageSetup{640, 960, 30, 0xffffffff});
  ArtLibrary art(ArtLibrary::defaultDir());
  HouseBannerService banner(640);
  Bitmap before = Renderer::capture(stage, stage.rasters(), 0, 0, {0, 910, 640, 50}, 0xffffffff);
  banner.configure("ca-app-pub-3940256099942544/6300978111");
  banner.showBanner();
  DisplayObject& strip = banner.strip();
  ASSERT_EQ(strip.children().size(), 1u);
  DisplayObject& shown = *strip.children().front();
  EXPECT_EQ(shown.name, "houseBanner");
  EXPECT_TRUE(shown.visible);
  EXPECT_DOUBLE_EQ(shown.x, 160);
  EXPECT_DOUBLE_EQ(shown.y, 0);
  EXPECT_TRUE(stage.children().empty());
  EXPECT_EQ(stage.hitTest({320, 935}), nullptr);
  Bitmap after = Renderer::capture(stage, stage.rasters(), 0, 0, {0, 910, 640, 50}, 0xffffffff);
  EXPECT_EQ(before.pixels, after.pixels);
  // The strip draws it.
  Bitmap inStrip = Renderer::capture(strip, stage.rasters(), 0, 0, {0, 0, 640, 50}, 0xff000000);
  EXPECT_NE(inStrip.pixels[25 * 640 + 320], 0xff000000u);
  banner.hideBanner();
  EXPECT_FALSE(shown.visible);
  EXPECT_EQ(banner.timesShown(), 1);
}

}  // namespace
}  // namespace kavela
