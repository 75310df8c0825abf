#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/ArtLibrary.h"
#include "platform/RasterCache.h"
#include "platform/RasterDiskStore.h"
#include "platform/Stage.h"
#include "platform/adapters/TestFolders.h"
#include "support/TestStage.h"

namespace kavela {
namespace {

// Screens of a few drawings each, from the game's own art: drawings that draw something.
std::vector<std::vector<const Drawing*>> screensOf(const ArtLibrary& art, size_t screens, size_t each) {
  RasterCache probe;
  std::vector<std::vector<const Drawing*>> out(1);
  for (const Drawing* d : art.drawingsInOrder({})) {
    if (out.size() == screens && out.back().size() == each) break;
    if (out.back().size() == each) out.emplace_back();
    if (probe.get(d)) out.back().push_back(d);
  }
  return out;
}

// A screen drawn by one frame, then left still for a few frames that draw nothing.
void show(RasterCache& cache, const std::vector<const Drawing*>& screen) {
  for (const Drawing* d : screen) cache.get(d);
  for (int i = 0; i < 4; ++i) cache.frameDrawn();
}

bool holdsAll(RasterCache& cache, const std::vector<const Drawing*>& screen) {
  for (const Drawing* d : screen)
    if (!cache.holds(d, ColorTransform{})) return false;
  return true;
}

// Walking through many screens, the cache never holds more than its budget (however few or
// many drawings that is), the screen shown keeps all of its art, and the first screen's goes.
TEST(RasterBudget, ScreensWalkedThroughStayWithinTheBudget) {
  Stage stage{test::kTestStage};
  ArtLibrary art(ArtLibrary::defaultDir());
  auto screens = screensOf(art, 12, 3);
  ASSERT_EQ(screens.size(), 12u);
  RasterCache cache(0);
  for (const auto& screen : screens) {
    show(cache, screen);
    EXPECT_LE(cache.bytesUsed(), cache.budget());
    EXPECT_TRUE(holdsAll(cache, screen)) << "the screen shown lost its art";
  }
  EXPECT_FALSE(holdsAll(cache, screens.front())) << "nothing was let go";
}

// Art asked for ahead takes what the budget leaves beside the screen shown: of a list far
// larger than that, the first are held and the rest wait in the disk cache (what the frame
// that shows them loads instead of rendering); once taken in, the cache is within its budget
// with every drawing of the screen still held.
TEST(RasterBudget, ArtMadeAheadTakesOnlyTheRoomTheScreenLeaves) {
  Stage stage{test::kTestStage};
  ArtLibrary art(ArtLibrary::defaultDir());
  auto screens = screensOf(art, 10, 3);
  ASSERT_EQ(screens.size(), 10u);
  test::TempFolder folder;
  RasterCache cache(0);
  cache.setDiskCache(folder.path().string());
  cache.setPreparing(true);
  show(cache, screens[0]);
  std::vector<RasterCache::Wanted> ahead;
  for (size_t i = 1; i < screens.size(); ++i)
    for (const Drawing* d : screens[i]) ahead.push_back({d, ColorTransform{}});
  cache.prepare(ahead);
  for (int i = 0; i < 500 && cache.preparing(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_FALSE(cache.preparing());
  cache.frameDrawn();  // takes in what was made
  EXPECT_LE(cache.bytesUsed(), cache.budget());
  EXPECT_TRUE(holdsAll(cache, screens[0])) << "made-ahead art pushed out the screen shown";
  EXPECT_TRUE(cache.holds(ahead.front().drawing, ColorTransform{})) << "the first asked for was not made";
  EXPECT_FALSE(cache.holds(ahead.back().drawing, ColorTransform{})) << "the whole list was held";
  RasterDiskStore disk(folder.path().string());
  for (const RasterCache::Wanted& w : ahead) EXPECT_TRUE(disk.has(w.drawing, cache.scale())) << w.drawing->id() << " is not on disk";
}

// A look at the pointer reads art without counting as shown: it does not make the screen's
// own art the first to go.
TEST(RasterBudget, ALookAtThePointerDoesNotPushOutTheScreen) {
  Stage stage{test::kTestStage};
  ArtLibrary art(ArtLibrary::defaultDir());
  auto screens = screensOf(art, 8, 3);
  ASSERT_EQ(screens.size(), 8u);
  RasterCache cache(0);
  show(cache, screens[0]);
  for (size_t i = 1; i < screens.size(); ++i) {
    for (const Drawing* d : screens[i]) cache.opaqueAt(d, {0, 0});
    cache.frameDrawn();
  }
  EXPECT_TRUE(holdsAll(cache, screens[0]));
}

}  // namespace
}  // namespace kavela
