#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/ArtLibrary.h"
#include "platform/RasterCache.h"
#include "platform/Stage.h"
#include "support/TestStage.h"

namespace kavela {
namespace {

std::vector<uint32_t> pixelsOf(const Raster& r) {
  std::vector<uint32_t> out;
  for (int y = 0; y < r.height(); ++y) out.insert(out.end(), r.surface.row(y), r.surface.row(y) + r.width());
  return out;
}

bool waitUntilMade(RasterCache& cache) {
  for (int i = 0; i < 500 && cache.preparing(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return !cache.preparing();
}

// Drawings asked for ahead are made on the worker, tinted, and taken in by the next use: the
// same pixels as a drawing made when it is first shown.
TEST(RasterPrepare, MadeAheadIsTheSameAsMadeWhenShown) {
  Stage stage{test::kTestStage};
  ArtLibrary art(ArtLibrary::defaultDir());
  const Drawing* drawing = art.symbol("SoundOnOff").items.front().drawing;
  const ColorTransform tint = ColorTransform::rgb(-0.7, -0.7, -0.7, 240, 240, 230);
  RasterCache ahead;
  ahead.setPreparing(true);
  ahead.prepare({{drawing, ColorTransform{}}, {drawing, tint}});
  ASSERT_TRUE(waitUntilMade(ahead));
  EXPECT_EQ(ahead.bytesUsed(), 0u) << "made ones wait for the main thread";
  const Raster* madeAhead = ahead.get(drawing, ahead.scale(), tint);
  ASSERT_NE(madeAhead, nullptr);
  const size_t both = ahead.bytesUsed();
  EXPECT_EQ(both, 2 * madeAhead->bytes()) << "the plain one and the tinted one";
  ahead.get(drawing);
  EXPECT_EQ(ahead.bytesUsed(), both) << "nothing was made again";

  RasterCache whenShown;
  const Raster* made = whenShown.get(drawing, whenShown.scale(), tint);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(pixelsOf(*madeAhead), pixelsOf(*made));
}

TEST(RasterPrepare, NothingIsMadeUntilPreparingIsOn) {
  Stage stage{test::kTestStage};
  ArtLibrary art(ArtLibrary::defaultDir());
  const Drawing* drawing = art.symbol("SoundOnOff").items.front().drawing;
  RasterCache cache;
  cache.prepare({{drawing, ColorTransform{}}});
  EXPECT_FALSE(cache.preparing());
  cache.get(drawing, cache.scale() * 2, ColorTransform{});  // a use takes in nothing
  EXPECT_EQ(cache.bytesUsed(), cache.get(drawing, cache.scale() * 2, ColorTransform{})->bytes());
}

}  // namespace
}  // namespace kavela

namespace kavela {
namespace {

// A picture drawn at another scale than the screen's has its art made ahead at that scale:
// the same pixels, and nothing made again when the picture asks; a change of the screen's
// scale meanwhile drops it.
TEST(RasterPrepare, ArtForAnotherScaleIsMadeAheadToo) {
  Stage stage{test::kTestStage};
  ArtLibrary art(ArtLibrary::defaultDir());
  const Drawing* drawing = art.symbol("SoundOnOff").items.front().drawing;
  RasterCache ahead;
  ahead.setPreparing(true);
  ahead.setScale(2);
  ahead.prepare({{drawing, ColorTransform{}}}, 1.0);
  ASSERT_TRUE(waitUntilMade(ahead));
  const Raster* made = ahead.get(drawing, 1.0, ColorTransform{});
  ASSERT_NE(made, nullptr);
  const size_t used = ahead.bytesUsed();
  EXPECT_EQ(used, made->bytes()) << "taken in, not made again";
  RasterCache whenShown;
  EXPECT_EQ(pixelsOf(*made), pixelsOf(*whenShown.get(drawing, 1.0, ColorTransform{})));

  RasterCache changed;
  changed.setPreparing(true);
  changed.setScale(2);
  changed.prepare({{drawing, ColorTransform{}}}, 1.0);
  ASSERT_TRUE(waitUntilMade(changed));
  changed.setScale(3);
  changed.get(drawing);
  EXPECT_EQ(changed.bytesUsed(), changed.get(drawing)->bytes()) << "asked under another scale: dropped";
}

}  // namespace
}  // namespace kavela

namespace kavela {
namespace {

// In a window, a look at the pointer over a drawing the frame shows at another scale reads
// that raster until the screen's own is made (nothing rasterised while the player points);
// once made ahead, the screen's own answers. Both say the same inside and outside the ink.
TEST(RasterPrepare, APointerOverArtShownAtAnotherScaleWaitsForNothing) {
  Stage stage{test::kTestStage};
  ArtLibrary art(ArtLibrary::defaultDir());
  const Drawing* drawing = art.symbol("SoundOnOff").items.front().drawing;
  RasterCache cache;
  cache.setPreparing(true);
  const Raster* shown = cache.get(drawing, 0.5, ColorTransform{});
  ASSERT_NE(shown, nullptr);
  const Rect ink{shown->originX, shown->originY, shown->width() / 0.5, shown->height() / 0.5};
  const Point middle{ink.x + ink.width / 2, ink.y + ink.height / 2}, outside{ink.x - 50, ink.y - 50};
  const size_t used = cache.bytesUsed();
  const bool inside = cache.opaqueAt(drawing, middle);
  EXPECT_FALSE(cache.opaqueAt(drawing, outside));
  EXPECT_EQ(cache.bytesUsed(), used) << "the pointer waited for a rasterising";
  cache.prepare({drawing});
  ASSERT_TRUE(waitUntilMade(cache));
  EXPECT_EQ(cache.opaqueAt(drawing, middle), inside);
  EXPECT_FALSE(cache.opaqueAt(drawing, outside));
  EXPECT_GT(cache.bytesUsed(), used) << "the screen's own raster was taken in";

  RasterCache headless;  // no window: the screen's own raster, as always
  headless.get(drawing, 0.5, ColorTransform{});
  EXPECT_EQ(headless.opaqueAt(drawing, middle), inside);
  EXPECT_GT(headless.bytesUsed(), used);
}

}  // namespace
}  // namespace kavela

namespace kavela {
namespace {

// What a listing asks for is made ahead just as asked, each scale of a drawing its own raster
// and each colour its own tint; the listing itself makes nothing.
TEST(RasterPrepare, AListingIsMadeAheadAtEveryScaleAndColourItAsksFor) {
  Stage stage{test::kTestStage};
  ArtLibrary art(ArtLibrary::defaultDir());
  const Drawing* drawing = art.symbol("SoundOnOff").items.front().drawing;
  const ColorTransform tint = ColorTransform::rgb(-0.7, -0.7, -0.7, 240, 240, 230);
  RasterCache ahead;
  ahead.setPreparing(true);
  ahead.prepareListed([&] {
    EXPECT_EQ(ahead.get(drawing, 1.0, ColorTransform{}), nullptr);
    EXPECT_EQ(ahead.get(drawing, 0.5, tint), nullptr);
    EXPECT_EQ(ahead.get(drawing, 0.5, ColorTransform{}), nullptr);
  });
  ASSERT_TRUE(waitUntilMade(ahead));
  RasterCache whenShown;
  for (auto [scale, ct] : {std::pair{1.0, ColorTransform{}}, {0.5, tint}, {0.5, ColorTransform{}}}) {
    const Raster* made = ahead.get(drawing, scale, ct);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(pixelsOf(*made), pixelsOf(*whenShown.get(drawing, scale, ct))) << scale;
  }
  EXPECT_EQ(ahead.madeWhenAsked(), 0u) << "all of it was made ahead";
}

}  // namespace
}  // namespace kavela
