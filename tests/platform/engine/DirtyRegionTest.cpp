// The dirty region: whatever boxes come, in whatever number, its rectangles cover every pixel
// of every box inside the frame, never overlap, and stay near the changes (many small changes
// far apart never turn into one whole-frame box).
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/DirtyRegion.h"

namespace kavela::test {
namespace {

const Rect kFrame{0, 0, 320, 240};

// How many rectangles of the region cover each pixel of the frame.
std::vector<int> coverage(const DirtyRegion& region) {
  std::vector<int> times(size_t(kFrame.width * kFrame.height), 0);
  for (const Rect& r : region)
    for (int y = int(r.y); y < int(r.bottom()); ++y)
      for (int x = int(r.x); x < int(r.right()); ++x) ++times[size_t(y * kFrame.width + x)];
  return times;
}

double areaOf(const DirtyRegion& region) {
  double a = 0;
  for (const Rect& r : region) a += r.width * r.height;
  return a;
}

// Checks the region against the boxes added to it: every pixel of them covered once, every
// rectangle whole pixels inside the frame.
void expectCoversOnce(const DirtyRegion& region, const std::vector<Rect>& boxes, const std::string& what) {
  ASSERT_LE(region.count(), DirtyRegion::kMaxRects) << what;
  for (const Rect& r : region) {
    EXPECT_FALSE(r.empty()) << what;
    EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.right() <= kFrame.width && r.bottom() <= kFrame.height) << what;
  }
  std::vector<int> times = coverage(region);
  for (int t : times) ASSERT_LE(t, 1) << what << ": a pixel would be drawn twice";
  for (const Rect& b : boxes) {
    Rect in = b.intersected(kFrame);
    for (int y = int(in.y); y < int(in.bottom()); ++y)
      for (int x = int(in.x); x < int(in.right()); ++x)
        ASSERT_EQ(times[size_t(y * kFrame.width + x)], 1) << what << ": pixel " << x << "," << y << " is not redrawn";
  }
}

struct Case {
  const char* what;
  std::vector<Rect> boxes;
  int rects;        // rectangles after merging
  double area;      // pixels redrawn
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class Regions : public ::testing::TestWithParam<Case> {};

TEST_P(Regions, MergeOverlapsAndKeepsApartWhatIsApart) {
  const Case& c = GetParam();
  DirtyRegion region;
  for (const Rect& b : c.boxes) region.add(b, kFrame);
  region.merge();
  EXPECT_EQ(region.count(), c.rects) << c.what;
  EXPECT_EQ(areaOf(region), c.area) << c.what;
  expectCoversOnce(region, c.boxes, c.what);
}

const Case kCases[] = {
    {"nothing", {}, 0, 0},
    {"one box", {{10, 10, 20, 20}}, 1, 400},
    {"an empty box", {{10, 10, 0, 20}}, 0, 0},
    {"a box outside the frame", {{400, 10, 20, 20}}, 0, 0},
    {"a box across the frame's edge is clipped", {{-10, 230, 20, 20}}, 1, 100},
    {"two boxes apart", {{0, 0, 10, 10}, {100, 100, 10, 10}}, 2, 200},
    {"two boxes that touch stay two", {{0, 0, 10, 10}, {10, 0, 10, 10}}, 2, 200},
    {"an old and a new place that overlap", {{0, 0, 10, 10}, {5, 5, 10, 10}}, 1, 225},
    {"a box inside another", {{0, 0, 50, 50}, {10, 10, 5, 5}}, 1, 2500},
    {"a chain joined by its last box", {{0, 0, 10, 10}, {40, 0, 10, 10}, {5, 0, 40, 5}}, 1, 500},
    {"a grown box meets one added before", {{0, 0, 10, 10}, {30, 30, 10, 10}, {50, 0, 10, 10}, {5, 5, 30, 30}}, 2, 1700},
};

INSTANTIATE_TEST_SUITE_P(Cases, Regions, ::testing::ValuesIn(kCases));

TEST(DirtyRegion, RandomBoxesAreCoveredOnceWhateverTheirNumber) {
  std::mt19937 random(14);
  for (int count : {1, 5, 20, 63, 64, 65, 100, 200, 400}) {
    for (int round = 0; round < 5; ++round) {
      std::uniform_int_distribution<int> x(-20, 320), y(-20, 240), size(1, 40);
      std::vector<Rect> boxes;
      for (int i = 0; i < count; ++i) boxes.push_back({double(x(random)), double(y(random)), double(size(random)), double(size(random))});
      DirtyRegion region;
      for (const Rect& b : boxes) region.add(b, kFrame);
      region.merge();
      expectCoversOnce(region, boxes, std::to_string(count) + " boxes, round " + std::to_string(round));
    }
  }
}

TEST(DirtyRegion, ManySmallChangesFarApartRedrawLittleOfTheFrame) {
  // 300 boxes of 4 x 4 pixels on a grid 16 pixels apart: 4800 pixels changed.
  DirtyRegion region;
  for (int i = 0; i < 300; ++i) region.add({double(i % 20 * 16), double(i / 20 * 16), 4, 4}, kFrame);
  region.merge();
  EXPECT_LT(areaOf(region), 0.5 * kFrame.width * kFrame.height) << "the changes stay in boxes around their clusters";
}

TEST(DirtyRegion, ClearingForgetsEverything) {
  DirtyRegion region;
  region.add({0, 0, 10, 10}, kFrame);
  region.clear();
  EXPECT_TRUE(region.empty());
  region.add({20, 20, 5, 5}, kFrame);
  ASSERT_EQ(region.count(), 1);
  EXPECT_EQ(region.rect(0), (Rect{20, 20, 5, 5}));
}

}  // namespace
}  // namespace kavela::test
