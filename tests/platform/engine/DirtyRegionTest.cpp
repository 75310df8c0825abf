// The dirty region: whatever boxes come, in whatever number, its rectangles cover every pixel
// of every box inside the frame, never overlap, stay near the changes (many small changes far
// apart never turn into one whole-frame box), and a box meets exactly the rectangles it shares
// pixels with.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/DirtyRegion.h"

namespace kavela::test {
namespace {

struct Frame {
  int width = 320, height = 240;
};

// How many rectangles of the region cover each pixel of the frame.
std::vector<int> coverage(const DirtyRegion& region, Frame f) {
  std::vector<int> times(size_t(f.width) * f.height, 0);
  for (const Rect& r : region)
    for (int y = int(r.y); y < int(r.bottom()); ++y)
      for (int x = int(r.x); x < int(r.right()); ++x) ++times[size_t(y) * f.width + x];
  return times;
}

double areaOf(const DirtyRegion& region) {
  double a = 0;
  for (const Rect& r : region) a += r.width * r.height;
  return a;
}

// Checks the region against the boxes added to it: every pixel of them covered once, every
// rectangle made of whole tiles inside the frame, and the boxes held whole (covers).
void expectCoversOnce(const DirtyRegion& region, const std::vector<Rect>& boxes, Frame f, const std::string& what) {
  ASSERT_LE(region.count(), DirtyRegion::kMaxRects) << what;
  int tile = region.tileSize();
  for (const Rect& r : region) {
    EXPECT_FALSE(r.empty()) << what;
    EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.right() <= f.width && r.bottom() <= f.height) << what;
    EXPECT_EQ(int(r.x) % tile, 0) << what;
    EXPECT_EQ(int(r.y) % tile, 0) << what;
    EXPECT_TRUE(int(r.right()) % tile == 0 || int(r.right()) == f.width) << what;
    EXPECT_TRUE(int(r.bottom()) % tile == 0 || int(r.bottom()) == f.height) << what;
  }
  std::vector<int> times = coverage(region, f);
  for (int t : times) ASSERT_LE(t, 1) << what << ": a pixel would be drawn twice";
  // What a present shows: within each rectangle, and every pixel of every box.
  std::vector<int> shown(times.size(), 0);
  for (int i = 0; i < region.count(); ++i) {
    const Rect& reach = region.reached(i);
    EXPECT_EQ(reach.intersected(region.rect(i)), reach) << what;
    for (int y = int(reach.y); y < int(reach.bottom()); ++y)
      for (int x = int(reach.x); x < int(reach.right()); ++x) ++shown[size_t(y) * f.width + x];
  }
  const Rect frame{0, 0, double(f.width), double(f.height)};
  for (const Rect& b : boxes) {
    EXPECT_TRUE(region.covers(b)) << what;
    Rect in = b.intersected(frame);
    for (int y = int(in.y); y < int(std::ceil(in.bottom())); ++y)
      for (int x = int(in.x); x < int(std::ceil(in.right())); ++x) {
        ASSERT_EQ(times[size_t(y) * f.width + x], 1) << what << ": pixel " << x << "," << y << " is not redrawn";
        ASSERT_EQ(shown[size_t(y) * f.width + x], 1) << what << ": pixel " << x << "," << y << " is not shown";
      }
  }
}

DirtyRegion regionOf(const std::vector<Rect>& boxes, Frame f = {}) {
  DirtyRegion region;
  region.resize(f.width, f.height);
  const Rect frame{0, 0, double(f.width), double(f.height)};
  for (const Rect& b : boxes) region.add(b, frame);
  region.merge();
  return region;
}

struct Case {
  const char* what;
  std::vector<Rect> boxes;
  int rects;    // rectangles after merging
  double area;  // pixels redrawn (8-pixel tiles)
  Frame frame = {};
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class Regions : public ::testing::TestWithParam<Case> {};

TEST_P(Regions, MarkWholeTilesAndJoinThemIntoFewRectangles) {
  const Case& c = GetParam();
  DirtyRegion region = regionOf(c.boxes, c.frame);
  EXPECT_EQ(region.count(), c.rects) << c.what;
  EXPECT_EQ(areaOf(region), c.area) << c.what;
  expectCoversOnce(region, c.boxes, c.frame, c.what);
}

const Case kCases[] = {
    {"nothing", {}, 0, 0},
    {"a box on the tiles", {{8, 8, 16, 16}}, 1, 256},
    {"a box across tiles takes each tile it touches", {{10, 10, 20, 20}}, 1, 576},
    {"a box of a fraction of a pixel", {{10.25, 10.5, 0.5, 0.25}}, 1, 64},
    {"an empty box", {{10, 10, 0, 20}}, 0, 0},
    {"a box outside the frame", {{400, 10, 20, 20}}, 0, 0},
    {"a box across the frame's edge is clipped", {{-10, 230, 20, 20}}, 1, 256},
    {"the last tiles of a frame that is not a multiple of them", {{95, 45, 10, 10}}, 1, 12 * 10, {100, 50}},
    {"two boxes apart", {{0, 0, 10, 10}, {100, 100, 10, 10}}, 2, 512},
    {"two boxes side by side make one run", {{0, 0, 8, 8}, {8, 0, 8, 8}}, 1, 128},
    {"an old and a new place that overlap", {{0, 0, 10, 10}, {5, 5, 10, 10}}, 1, 256},
    {"a box inside another", {{0, 0, 48, 48}, {10, 10, 5, 5}}, 1, 2304},
    {"an L: a wide top row and a narrow column", {{0, 0, 32, 8}, {0, 8, 8, 24}}, 2, 448},
    {"the same runs on rows apart stay apart", {{0, 0, 8, 8}, {0, 16, 8, 8}}, 2, 128},
    {"a small change at a large one's edge leaves it whole", {{0, 0, 64, 64}, {64, 16, 8, 8}}, 2, 4160},
    {"a large change under small ones along its edges", {{0, 0, 64, 64}, {60, 4, 8, 8}, {60, 28, 8, 8}, {60, 52, 8, 8}}, 4, 4096 + 3 * 128},
    {"the whole frame", {{0, 0, 320, 240}}, 1, 320 * 240},
};

INSTANTIATE_TEST_SUITE_P(Cases, Regions, ::testing::ValuesIn(kCases));

TEST(DirtyRegion, RandomBoxesAreCoveredOnceWhateverTheirNumber) {
  std::mt19937 random(14);
  for (Frame f : {Frame{320, 240}, Frame{333, 101}, Frame{1500, 700}})
    for (int count : {1, 5, 20, 64, 65, 200, 400, 1000})
      for (int round = 0; round < 3; ++round) {
        std::uniform_real_distribution<double> x(-20, f.width), y(-20, f.height), size(0.5, 40);
        std::vector<Rect> boxes;
        for (int i = 0; i < count; ++i) boxes.push_back({x(random), y(random), size(random), size(random)});
        DirtyRegion region = regionOf(boxes, f);
        std::string what = std::to_string(f.width) + "x" + std::to_string(f.height) + ", " +
                           std::to_string(count) + " boxes, round " + std::to_string(round);
        expectCoversOnce(region, boxes, f, what);
        // No more than the tiles the boxes touch (when there are few enough runs).
        double touched = 0;
        for (const Rect& b : boxes) touched += areaOf(regionOf({b}, f));
        if (count <= 64) { EXPECT_LE(areaOf(region), touched) << what; }
      }
}

TEST(DirtyRegion, ABoxMeetsExactlyTheRectanglesItSharesPixelsWith) {
  std::mt19937 random(7);
  const Frame f{320, 240};
  std::uniform_real_distribution<double> x(-30, 330), y(-30, 250), size(0.5, 60);
  for (int round = 0; round < 20; ++round) {
    std::vector<Rect> boxes;
    for (int i = 0; i < 60; ++i) boxes.push_back({x(random), y(random), size(random), size(random)});
    DirtyRegion region = regionOf(boxes, f);
    std::vector<int> times = coverage(region, f);
    for (int q = 0; q < 50; ++q) {
      Rect box{x(random), y(random), size(random), size(random)};
      Rect pixels{std::floor(box.x), std::floor(box.y), 0, 0};
      pixels.width = std::ceil(box.right()) - pixels.x;
      pixels.height = std::ceil(box.bottom()) - pixels.y;
      std::set<const Rect*> expected, met;
      for (const Rect& r : region)
        if (r.intersects(pixels)) expected.insert(&r);
      region.forEachMeeting(box, [&](const Rect& r) { EXPECT_TRUE(met.insert(&r).second) << "met twice"; });
      EXPECT_EQ(met, expected) << "round " << round << ", query " << q;
      // covers: every pixel of the box inside the frame is redrawn.
      Rect in = pixels.intersected({0, 0, double(f.width), double(f.height)});
      bool all = true;
      for (int py = int(in.y); py < int(in.bottom()); ++py)
        for (int px = int(in.x); px < int(in.right()); ++px) all = all && times[size_t(py) * f.width + px] == 1;
      if (region.covers(box)) { EXPECT_TRUE(all) << "round " << round << ", query " << q; }
    }
  }
}

TEST(DirtyRegion, ManySmallChangesFarApartRedrawOnlyTheirTiles) {
  // 300 boxes of 4 x 4 pixels on a grid 16 pixels apart: each redraws its own tile.
  std::vector<Rect> boxes;
  for (int i = 0; i < 300; ++i) boxes.push_back({double(i % 20 * 16), double(i / 20 * 16), 4, 4});
  DirtyRegion region = regionOf(boxes);
  EXPECT_EQ(areaOf(region), 300 * 8 * 8);
  expectCoversOnce(region, boxes, {}, "a grid of small changes");
}

TEST(DirtyRegion, MoreRunsThanRectanglesJoinAcrossTheNarrowestGaps) {
  // A 1024 x 1024 frame of 8-pixel tiles: on the right half every other tile, one further on
  // every other row (32 runs a row that no row below repeats); on the left half columns 0
  // and 32 only. 4352 runs: the right half's gaps of one tile are joined, the left half's
  // wide gap stays out.
  const Frame f{1024, 1024};
  std::vector<Rect> boxes;
  for (int row = 0; row < 128; ++row) {
    for (int column : {0, 32}) boxes.push_back({double(column * 8), double(row * 8), 8, 8});
    for (int column = 64 + row % 2; column < 128; column += 2) boxes.push_back({double(column * 8), double(row * 8), 8, 8});
  }
  DirtyRegion region = regionOf(boxes, f);
  EXPECT_LE(region.count(), DirtyRegion::kMaxRects);
  expectCoversOnce(region, boxes, f, "a chequerboard");
  EXPECT_LE(areaOf(region), (2 + 64) * 128 * 64);
  std::vector<int> times = coverage(region, f);
  EXPECT_EQ(times[100 * 1024 + 100], 0) << "the left half's wide gap is not redrawn";
}

TEST(DirtyRegion, TilesGrowWithTheFrameSoTheGridStaysSmall) {
  const struct {
    int width, height, tile;
  } frames[] = {{640, 960, 8}, {2048, 2048, 8}, {1280, 1920, 8}, {1440, 2160, 16}, {3840, 400, 16}, {1, 1, 8}};
  for (auto f : frames) {
    DirtyRegion region;
    region.resize(f.width, f.height);
    EXPECT_EQ(region.tileSize(), f.tile) << f.width << "x" << f.height;
  }
}

TEST(DirtyRegion, APresentShowsOnlyWhatTheBoxesReach) {
  // Two small boxes in the corners of one 8 x 8 tile, and one across four tiles.
  DirtyRegion region = regionOf({{0, 0, 2, 2}, {5, 6, 1, 1}, {14, 14, 4, 4}});
  ASSERT_EQ(region.count(), 2);
  EXPECT_EQ(region.rect(0), (Rect{0, 0, 8, 8}));
  EXPECT_EQ(region.reached(0), (Rect{0, 0, 6, 7}));
  EXPECT_EQ(region.rect(1), (Rect{8, 8, 16, 16}));
  EXPECT_EQ(region.reached(1), (Rect{14, 14, 4, 4}));
}

TEST(DirtyRegion, ClearingForgetsEverything) {
  DirtyRegion region = regionOf({{0, 0, 10, 10}});
  region.clear();
  EXPECT_TRUE(region.empty());
  EXPECT_FALSE(region.covers({0, 0, 10, 10}));
  region.add({20, 20, 5, 5}, {0, 0, 320, 240});
  region.merge();
  ASSERT_EQ(region.count(), 1);
  EXPECT_EQ(region.rect(0), (Rect{16, 16, 16, 16}));
}

}  // namespace
}  // namespace kavela::test
