// The renderer: redraws only what changed, and the result always equals a frame drawn from
// scratch; capture draws the stage into a bitmap with a shift, a clip and a background.
#include <cairo.h>

#include <functional>
#include <vector>

#include "EngineTest.h"
#include "platform/RasterCache.h"
#include "platform/Renderer.h"
#include "platform/Tween.h"

namespace kavela::test {
namespace {

uint32_t pixelAt(cairo_surface_t* s, int x, int y) {
  return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s))[x];
}

// Scene (stage coordinates): square a at (100, 100), panel at (300, 300), ring at (500, 500),
// timeline at (200, 700), a hidden square at (500, 100).
class Rendering : public EngineTest {
 public:
  Renderer renderer{stage.rasters(), stage.setup().background};
  Clip *a, *panel, *ring, *timeline, *hidden;
  void SetUp() override {
    renderer.resize(stage.stageWidth(), stage.stageHeight());
    a = &place("Square", 100, 100);
    panel = &place("Panel", 300, 300);
    ring = &place("Ring", 500, 500);
    timeline = &place("Timeline", 200, 700);
    hidden = &place("Square", 500, 100);
    hidden->visible = false;
  }
  // How a frame drawn from scratch looks now.
  std::vector<uint32_t> fresh() {
    Renderer r(stage.rasters(), stage.setup().background);
    r.resize(stage.stageWidth(), stage.stageHeight());
    r.render(stage);
    return pixelsOf(r.frame());
  }
};

TEST_F(Rendering, NothingChangedMeansNothingComposited) {
  EXPECT_TRUE(renderer.render(stage));
  EXPECT_EQ(renderer.lastDrawnArea(), stage.stageWidth() * stage.stageHeight());
  EXPECT_FALSE(renderer.render(stage));
  EXPECT_EQ(renderer.lastDrawnArea(), 0);
  ticks(3);
  EXPECT_FALSE(renderer.render(stage)) << "ticks that change nothing draw nothing";
}

TEST_F(Rendering, MovingOneElementRedrawsItsOldAndNewPlaceOnly) {
  renderer.render(stage);
  a->x = 130;
  EXPECT_TRUE(renderer.render(stage));
  // The square's raster is 22 x 22 pixels (20 plus a pixel of margin on each side).
  EXPECT_GE(renderer.lastDrawnArea(), 2 * 20 * 20);
  EXPECT_LE(renderer.lastDrawnArea(), 2 * 24 * 24);
  EXPECT_EQ(pixelAt(renderer.frame(), 100, 100), 0xFFFFF0F5u) << "the old place shows the background";
  EXPECT_EQ(pixelAt(renderer.frame(), 130, 100), 0xFFFADCC8u);
  EXPECT_EQ(pixelsOf(renderer.frame()), fresh());
}

// The layers above a removed one are the same, one place lower in the list: they are not
// redrawn.
TEST_F(Rendering, RemovingTheBottomLayerRedrawsOnlyItsPlace) {
  renderer.render(stage);
  stage.removeChild(*a);
  EXPECT_TRUE(renderer.render(stage));
  EXPECT_LE(renderer.lastDrawnArea(), 24 * 24);
  EXPECT_EQ(pixelsOf(renderer.frame()), fresh());
}

// A layer that goes from under others while the top one moves (an item taken off under a menu
// whose finger hint swipes): the layers between stay where they were and are not redrawn.
TEST_F(Rendering, ALayerGoneUnderAMovingOneRedrawsOnlyTheirPlaces) {
  Clip& mover = place("Square", 40, 40);
  renderer.render(stage);
  mover.y += 30;
  stage.removeChild(*a);
  EXPECT_TRUE(renderer.render(stage));
  // Each place is rounded out to the dirty region's 8-pixel tiles.
  EXPECT_LE(renderer.lastDrawnArea(), 3 * 32 * 32) << "the panel, the ring and the timeline stay";
  EXPECT_EQ(pixelsOf(renderer.frame()), fresh());
}

struct Change {
  const char* what;
  std::function<void(Rendering&, Clip*[5])> apply;
  bool redraws;
};
void PrintTo(const Change& c, std::ostream* os) { *os << c.what; }

class RenderChanges : public Rendering, public ::testing::WithParamInterface<Change> {};

TEST_P(RenderChanges, IncrementalFrameEqualsAFrameDrawnFromScratch) {
  const Change& c = GetParam();
  renderer.render(stage);
  Clip* all[5] = {a, panel, ring, timeline, hidden};
  c.apply(*this, all);
  EXPECT_EQ(renderer.render(stage), c.redraws) << c.what;
  EXPECT_EQ(pixelsOf(renderer.frame()), fresh()) << c.what;
  EXPECT_FALSE(renderer.render(stage)) << c.what << ": the next frame is still";
}

const Change kChanges[] = {
    {"a moves by a fraction of a pixel", [](Rendering&, Clip* e[5]) { e[0]->x += 0.4; }, true},
    {"the panel turns", [](Rendering&, Clip* e[5]) { e[1]->rotation = 30; }, true},
    {"the panel grows", [](Rendering&, Clip* e[5]) { e[1]->scaleX = e[1]->scaleY = 1.5; }, true},
    {"the ring fades", [](Rendering&, Clip* e[5]) { e[2]->alpha = 0.3; }, true},
    {"the ring is tinted", [](Rendering&, Clip* e[5]) { e[2]->setColorTransform(ColorTransform::rgb(1, 0, 0, 0, 0, 0)); }, true},
    {"a child of the panel hides", [](Rendering&, Clip* e[5]) { e[1]->childByName("okButton")->visible = false; }, true},
    {"the timeline shows another frame", [](Rendering&, Clip* e[5]) { e[3]->gotoAndStop(2); }, true},
    {"an element is added below the others",
     [](Rendering& t, Clip* e[5]) {
       auto sq = std::make_unique<Clip>("Black");
       sq->x = 300;
       sq->y = 300;
       DisplayObject& added = t.stage.addChild(std::move(sq));
       t.stage.addChild(t.stage.detachChild(*e[1]));  // the panel goes back on top
       (void)added;
     },
     true},
    {"an element is removed", [](Rendering& t, Clip* e[5]) { t.stage.removeChild(*e[0]); }, true},
    {"two elements swap places",
     [](Rendering&, Clip* e[5]) {
       double x = e[0]->x, y = e[0]->y;
       e[0]->x = e[2]->x;
       e[0]->y = e[2]->y;
       e[2]->x = x;
       e[2]->y = y;
     },
     true},
    {"the square moves onto the panel", [](Rendering&, Clip* e[5]) { e[0]->x = 295; e[0]->y = 295; }, true},
    {"the ring fades out", [](Rendering&, Clip* e[5]) { e[2]->alpha = 0; }, true},
    {"the hidden element shows", [](Rendering&, Clip* e[5]) { e[4]->visible = true; }, true},
    {"a child of the panel is removed",
     [](Rendering&, Clip* e[5]) { e[1]->removeChild(*e[1]->children().back()); }, true},
    {"an element is added inside the panel",
     [](Rendering& t, Clip* e[5]) { t.place("Ring", 30, 30, e[1]); }, true},
    {"a frame rule sends the timeline on",
     [](Rendering& t, Clip* e[5]) {
       Clip* timeline = e[3];
       timeline->addFrameRule(2, [timeline] { timeline->gotoAndStop(4); });
       timeline->gotoAndStop(2);
     },
     true},
    {"the playing timeline steps in a tick",
     [](Rendering& t, Clip* e[5]) {
       e[3]->play();
       t.ticks(1);
       e[3]->stop();
     },
     true},
    {"a tween moves the square by a tick",
     [](Rendering& t, Clip* e[5]) {
       Tween::start(*e[0], Property::X, Ease::Linear, 100, 160, 4);
       t.ticks(1);
     },
     true},
    {"a tick listener turns the ring",
     [](Rendering& t, Clip* e[5]) {
       Clip* ring = e[2];
       Connection c = ring->onTick.connect([ring] { ring->rotation += 15; });
       t.ticks(1);
     },
     true},
    {"a hidden element moves", [](Rendering&, Clip* e[5]) { e[4]->x = 10; }, false},
    {"the timeline is sent to the frame it shows", [](Rendering&, Clip* e[5]) { e[3]->gotoAndStop(1); }, false},
    {"a stopped timeline ticks", [](Rendering& t, Clip*[5]) { t.ticks(3); }, false},
    {"a name changes", [](Rendering&, Clip* e[5]) { e[1]->name = "renamed"; }, false},
    {"an element without art moves",
     [](Rendering& t, Clip*[5]) { t.stage.add(std::make_unique<Clip>()).x = 50; }, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, RenderChanges, ::testing::ValuesIn(kChanges));

TEST_F(Rendering, ManyMovingElementsStillGiveTheRightFrame) {
  // More changed places than the renderer keeps separate rectangles for.
  std::vector<Clip*> flakes;
  for (int i = 0; i < 40; ++i) flakes.push_back(&place("Ring", 20 + 15 * i, 30 + 22 * i));
  renderer.render(stage);
  for (int step = 0; step < 3; ++step) {
    for (size_t i = 0; i < flakes.size(); ++i) {
      flakes[i]->y += 3.5 + i % 3;
      flakes[i]->rotation += 7;
    }
    ASSERT_TRUE(renderer.render(stage));
    EXPECT_EQ(pixelsOf(renderer.frame()), fresh()) << "step " << step;
  }
}

TEST_F(Rendering, FramesStayRightAsTheStillPartSettlesAndChanges) {
  // The renderer keeps the layers that rest in an image of their own; whatever rests or moves,
  // and for however long, each frame equals one drawn from scratch.
  Clip& flake = place("Ring", 100, 40);  // falls over the square a
  struct Phase {
    const char* what;
    int renders;
    std::function<void(int)> step;
  };
  const Phase phases[] = {
      {"only the top element moves", 8, [&](int i) { flake.y += 7; }},
      {"a bottom element changes once", 1, [&](int) { a->x += 5; }},
      {"the top moves again", 6, [&](int i) { flake.x += 3; }},
      {"a bottom element moves on every frame", 8, [&](int i) { panel->rotation += 4; }},
      {"everything rests", 6, [&](int) {}},
      {"the bottom element is removed", 1, [&](int) { stage.removeChild(*a); }},
      {"the top moves", 5, [&](int i) { flake.rotation += 10; }},
      {"an element is added below the top", 1,
       [&](int) { stage.addChild(stage.detachChild(flake)); place("Black", 330, 330); }},
      {"a bottom element goes while the top moves", 1,
       [&](int) { stage.removeChild(*panel); flake.y -= 9; }},
      {"the top moves", 5, [&](int i) { flake.x -= 4; }},
      {"an element comes at the bottom while the top moves", 1,
       [&](int) {
         place("Black", 90, 90);
         for (int k = 0; k < 3; ++k) stage.addChild(stage.detachChild(*stage.children().front()));
         flake.y += 11;
       }},
      {"a middle element fades", 6, [&](int i) { ring->alpha = 1 - 0.1 * i; }},
      {"the middle element moves onto the bottom one", 4, [&](int i) { ring->x -= 50; ring->y -= 50; }},
  };
  renderer.render(stage);
  for (const Phase& p : phases)
    for (int i = 0; i < p.renders; ++i) {
      p.step(i);
      renderer.render(stage);
      ASSERT_EQ(pixelsOf(renderer.frame()), fresh()) << p.what << ", render " << i + 1;
    }
}

TEST_F(Rendering, AnAnimationThatPausesStaysOutOfTheStillPartUntilItRestsLong) {
  // The ring plays in bursts, as sparkles do, under a flake that moves on every frame. Once
  // taken out of the still part, the ring's short rests do not bring it back in (which would
  // redraw the still image at each burst); a long rest does, and after a second burst it
  // needs twice as long. Every frame equals one drawn from scratch.
  Clip& flake = place("Ring", 100, 40);
  renderer.render(stage);
  int frame = 0;
  auto play = [&](int renders, bool ringMoves) {
    for (int i = 0; i < renders; ++i, ++frame) {
      flake.y = 40 + (frame % 50) * 7;
      if (ringMoves) ring->rotation += 9;
      renderer.render(stage);
      ASSERT_EQ(pixelsOf(renderer.frame()), fresh()) << "frame " << frame;
    }
  };
  play(8, false);
  const size_t withRing = renderer.stillLayers();
  play(8, true);
  const size_t withoutRing = renderer.stillLayers();
  ASSERT_LT(withoutRing, withRing) << "the moving ring is taken out of the still part";
  for (int burst = 0; burst < 5; ++burst) {
    for (int i = 0; i < 10; ++i) {
      play(1, false);
      EXPECT_LE(renderer.stillLayers(), withoutRing) << "a short rest, burst " << burst;
    }
    play(8, true);
  }
  play(Renderer::kCalmAfterOut + 8, false);
  EXPECT_EQ(renderer.stillLayers(), withRing) << "a long rest brings the ring back in";
  play(8, true);
  EXPECT_LE(renderer.stillLayers(), withoutRing);
  play(Renderer::kCalmAfterOut + 8, false);
  EXPECT_LE(renderer.stillLayers(), withoutRing) << "taken out again, it needs a longer rest";
  play(Renderer::kCalmAfterOut, false);
  EXPECT_EQ(renderer.stillLayers(), withRing);
}

TEST_F(Rendering, ALoopingPulseDrawsItsKeptPicturesAsFreshOnes) {
  // The ring pulses as a button's glow does, growing and fading in a loop of ten frames; from
  // its second loop on its scaled pictures are kept and laid over as they are. Every frame
  // equals one drawn from scratch, which filters the ring afresh.
  for (int frame = 0; frame < 40; ++frame) {
    const int step = frame % 10;
    ring->scaleX = 1.1 + 0.07 * step;
    ring->scaleY = 1.05 + 0.05 * step;
    ring->alpha = 1 - 0.08 * step;
    renderer.render(stage);
    ASSERT_EQ(pixelsOf(renderer.frame()), fresh()) << "frame " << frame;
  }
  EXPECT_EQ(renderer.pictures().count(), 10u) << "one picture for each matrix of the loop";
  EXPECT_LE(renderer.pictures().bytes(), size_t(Renderer::kPictureFrames) * stage.stageWidth() * stage.stageHeight() * 4);
  // Once it rests, its pictures go after a while.
  ring->scaleX = ring->scaleY = 1;
  for (int frame = 0; frame < ResampledPictures::kForgetAfter + 20; ++frame) {
    a->x += 1;  // something else changes, so the frames render
    renderer.render(stage);
  }
  EXPECT_EQ(renderer.pictures().count(), 0u);
}

TEST_F(Rendering, AScaledMotionThatNeverRepeatsKeepsNoPictures) {
  for (int frame = 0; frame < 30; ++frame) {
    ring->scaleX = ring->scaleY = 1.2 + 0.013 * frame;
    panel->scaleX = 1.1 + 0.02 * frame;
    renderer.render(stage);
  }
  EXPECT_EQ(renderer.pictures().count(), 0u);
  EXPECT_EQ(pixelsOf(renderer.frame()), fresh());
}

TEST_F(Rendering, ScaleOfTheDisplayMultipliesEveryPosition) {
  stage.rasters().setScale(2);
  renderer.resize(2 * stage.stageWidth(), 2 * stage.stageHeight());
  renderer.invalidate();
  renderer.render(stage);
  EXPECT_EQ(pixelAt(renderer.frame(), 200, 200), 0xFFFADCC8u);
  EXPECT_EQ(pixelAt(renderer.frame(), 100, 100), 0xFFFFF0F5u);
  EXPECT_EQ(pixelAt(renderer.frame(), 200 + 18, 200 + 18), 0xFFFADCC8u) << "the square is 40 device pixels wide";
  EXPECT_EQ(pixelAt(renderer.frame(), 200 + 22, 200), 0xFFFFF0F5u);
}

struct CaptureCase {
  const char* what;
  double tx, ty;
  Rect clip;
  Point squareAt;  // where a's centre lands in the bitmap (or outside it)
};
void PrintTo(const CaptureCase& c, std::ostream* os) { *os << c.what; }

class Capturing : public Rendering, public ::testing::WithParamInterface<CaptureCase> {};

TEST_P(Capturing, StageIsDrawnShiftedAndClippedOnTheFill) {
  const CaptureCase& c = GetParam();
  const uint32_t white = 0xFFFFFFFF;
  Bitmap shot = Renderer::capture(stage, stage.rasters(), c.tx, c.ty, c.clip, white);
  ASSERT_EQ(shot.width, int(c.clip.width));
  ASSERT_EQ(shot.height, int(c.clip.height));
  int sx = int(c.squareAt.x), sy = int(c.squareAt.y);
  bool inside = sx >= 0 && sy >= 0 && sx < shot.width && sy < shot.height;
  if (inside) {
    EXPECT_EQ(shot.at(sx, sy), 0xFFFADCC8u) << c.what;
    if (sx + 12 < shot.width) {
      EXPECT_EQ(shot.at(sx + 12, sy), white) << c.what;
    }
  }
  EXPECT_EQ(shot.at(0, 0), white) << c.what;
  int squarePixels = 0;
  for (uint32_t p : shot.pixels) squarePixels += p == 0xFFFADCC8u;
  EXPECT_EQ(squarePixels > 0, inside) << c.what;
}

const CaptureCase kCaptures[] = {
    {"the whole stage", 0, 0, {0, 0, 640, 960}, {100, 100}},
    {"a face-sized square shifted by (-75, -35)", -75, -35, {0, 0, 220, 220}, {25, 65}},
    {"a clip rectangle away from the origin", 0, 0, {60, 80, 100, 100}, {40, 20}},
    {"shift and clip together", 10, -20, {50, 50, 100, 100}, {60, 30}},
    {"a clip that misses the square", 0, 0, {200, 0, 50, 50}, {-100, 100}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Capturing, ::testing::ValuesIn(kCaptures));

TEST_F(Rendering, CaptureMatchesTheScreenWhateverTheDisplayScale) {
  renderer.render(stage);
  std::vector<uint32_t> screen = pixelsOf(renderer.frame());
  Bitmap shot = Renderer::capture(stage, stage.rasters(), 0, 0, {0, 0, 640, 960}, 0xFFFFF0F5);
  EXPECT_EQ(shot.pixels, screen);
  stage.rasters().setScale(1.5);
  Bitmap scaled = Renderer::capture(stage, stage.rasters(), 0, 0, {0, 0, 640, 960}, 0xFFFFF0F5);
  EXPECT_EQ(scaled.pixels, screen) << "photos are taken at stage size";
}

}  // namespace
}  // namespace kavela::test
