// A frame drawn change by change equals one drawn from scratch, whatever changes: crowds of
// elements that move by fractions of a pixel, turn, grow, fade, hide, change colour, come,
// go and change places, in and out of the frame, at several display scales (so the dirty
// region's tiles, its joined runs and its one-draw layers are all exercised).
#include <cairo.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "platform/RasterCache.h"
#include "platform/Renderer.h"

namespace kavela::test {
namespace {

struct Crowd {
  const char* what;
  unsigned seed;
  int elements;
  double scale;
  int renders;
  double moving;  // share of the elements changed at each render
};
void PrintTo(const Crowd& c, std::ostream* os) { *os << c.what; }

class IncrementalFrames : public EngineTest, public ::testing::WithParamInterface<Crowd> {
 public:
  int width() { return int(stage.stageWidth() * stage.rasters().scale()); }
  int height() { return int(stage.stageHeight() * stage.rasters().scale()); }
  std::vector<uint32_t> fresh() {
    Renderer r(stage.rasters(), stage.setup().background);
    r.resize(width(), height());
    r.render(stage);
    return pixelsOf(r.frame());
  }
};

TEST_P(IncrementalFrames, EqualAFrameDrawnFromScratch) {
  const Crowd& c = GetParam();
  stage.rasters().setScale(c.scale);
  std::mt19937 random(c.seed);
  auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(random) < p; };
  auto between = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
  const char* symbols[] = {"Square", "Ring", "Black", "Panel", "Veil", "Timeline"};
  auto addOne = [&] {
    Clip& e = place(symbols[random() % 6], between(-60, 700), between(-60, 1020));
    e.rotation = chance(0.5) ? between(0, 360) : 0;
    e.scaleX = e.scaleY = chance(0.3) ? between(0.05, 1.6) : 1;
  };
  for (int i = 0; i < c.elements; ++i) addOne();
  Renderer renderer(stage.rasters(), stage.setup().background);
  renderer.resize(width(), height());
  renderer.render(stage);
  for (int step = 0; step < c.renders; ++step) {
    std::vector<DisplayObject*> all;
    for (auto& child : stage.children()) all.push_back(child.get());
    for (DisplayObject* e : all) {
      if (!chance(c.moving)) continue;
      switch (random() % 10) {
        case 0: case 1: case 2:  // drifts, as petals do
          e->x += between(-4, 4);
          e->y += between(-1, 7);
          break;
        case 3: e->rotation += between(-20, 20); break;
        case 4: e->scaleX = e->scaleY = between(0.05, 1.8); break;
        case 5: e->alpha = chance(0.2) ? 0 : between(0.1, 1); break;
        case 6: e->visible = !e->visible; break;
        case 7: e->setColorTransform(ColorTransform::rgb(between(0, 1), between(0, 1), between(0, 1), 20, 0, 0)); break;
        case 8: stage.addChild(stage.detachChild(*e)); break;  // to the top
        case 9: e->x = between(-60, 700); e->y = between(-60, 1020); break;  // jumps far
      }
    }
    if (chance(0.3)) addOne();
    if (chance(0.3) && !all.empty()) stage.removeChild(*all[random() % all.size()]);
    renderer.render(stage);
    ASSERT_EQ(pixelsOf(renderer.frame()), fresh()) << c.what << ", render " << step + 1;
    ASSERT_LE(renderer.changedCount(), Renderer::kMaxDirty);
  }
}

const Crowd kCrowds[] = {
    {"a few elements far apart, a few change", 1, 6, 1, 12, 0.3},
    {"a crowd of 150 that all change", 2, 150, 1, 10, 1},
    {"a crowd of 150, a third change", 3, 150, 1, 12, 0.33},
    {"a crowd at scale 2", 4, 120, 2, 6, 0.5},
    {"a crowd at scale 1.5 (16-pixel tiles)", 5, 120, 1.5, 6, 0.5},
    {"a dense crowd of 400 small changes", 6, 400, 1, 5, 0.5},
};

INSTANTIATE_TEST_SUITE_P(Cases, IncrementalFrames, ::testing::ValuesIn(kCrowds));

}  // namespace
}  // namespace kavela::test
