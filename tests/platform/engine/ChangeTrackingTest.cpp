// Change tracking: a write that changes how an element draws marks it and its ancestors, the
// stage steps only timelines that play and elements that listen (in tree order, as a walk of the
// tree would), and the debug check stops the game at a change nobody marked.
#include <cairo.h>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "platform/ChangeCheck.h"
#include "platform/ListenerGroup.h"
#include "platform/Raster.h"
#include "platform/RasterCache.h"
#include "platform/Renderer.h"
#include "platform/Timer.h"

namespace kavela::test {
namespace {

// An element with pixels of its own that can change them with or without saying so.
class OwnPixels : public DisplayObject {
 public:
  OwnPixels() {
    raster_.surface = Surface(10, 10);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) raster_.surface.row(y)[x] = 0xFF336699;
    raster_.surface.markDirty();
  }
  const Raster* ownRaster(double) override { return &raster_; }
  uint64_t ownRasterVersion() const override { return version_; }
  void changeSaying() {
    ++version_;
    markChanged();
  }
  void changeSilently() { ++version_; }

 private:
  Raster raster_;
  uint64_t version_ = 1;
};

using ChangeTracking = EngineTest;

TEST_F(ChangeTracking, AWriteThatChangesAValueMarksTheElementAndItsAncestors) {
  Clip& outer = place("Panel", 100, 100);
  Clip& other = place("Square", 10, 10);
  DisplayObject& inner = *outer.children().front();
  uint64_t since = DisplayObject::newChangeEpoch();
  inner.x = inner.x;  // the same value: nothing changed
  inner.alpha = 1;
  EXPECT_LT(stage.subtreeChangedAt(), since);
  inner.rotation += 5;
  EXPECT_GE(inner.changedAt(), since);
  EXPECT_GE(outer.subtreeChangedAt(), since);
  EXPECT_GE(stage.subtreeChangedAt(), since);
  EXPECT_LT(outer.changedAt(), since) << "the parent itself did not change";
  EXPECT_LT(other.subtreeChangedAt(), since) << "a sibling's branch is untouched";
}

TEST_F(ChangeTracking, AStoppedTimelineIsNotStepped) {
  Clip& t = place("Timeline");
  EXPECT_EQ(stage.steppedCount(), 0u) << "a timeline that does not play is not on the list";
  t.play();
  EXPECT_EQ(stage.steppedCount(), 1u);
  ticks(2);
  EXPECT_EQ(t.currentFrame(), 3);
  t.stop();
  ticks(2);
  EXPECT_EQ(t.currentFrame(), 3);
  EXPECT_EQ(stage.steppedCount(), 0u) << "dropped after the tick that found it stopped";
  place("Looper");  // plays from the art
  EXPECT_EQ(stage.steppedCount(), 1u);
  place("Square").play();  // one frame: nothing to step
  EXPECT_EQ(stage.steppedCount(), 1u);
}

TEST_F(ChangeTracking, TimelinesStepInTreeOrderAndWhatJoinsDuringATickWaitsForTheNext) {
  std::vector<std::string> order;
  Clip& back = place("Timeline");
  Clip& box = place("Panel");
  Clip& front = place("Timeline");
  Clip& deep = place("Timeline", 0, 0, &box);  // inside the middle element: between the two
  Clip* late = nullptr;
  back.name = "back";
  deep.name = "deep";
  front.name = "front";
  for (Clip* c : {&front, &deep, &back}) {  // started in another order than the tree's
    c->addFrameRule(2, [c, &order] { order.push_back(c->name); });
    c->play();
  }
  back.addFrameRule(2, [&] {
    order.push_back("back");
    late = &place("Timeline");
    late->addFrameRule(2, [&] { order.push_back("late"); });
    late->play();
  });
  ticks(1);
  EXPECT_EQ(order, (std::vector<std::string>{"back", "deep", "front"}));
  EXPECT_EQ(late->currentFrame(), 1) << "made during the tick, it starts with the next one";
  ticks(1);
  EXPECT_EQ(late->currentFrame(), 2);
}

TEST_F(ChangeTracking, ATimelineStartedBeforeItsTurnInATickStepsInIt) {
  Clip& t = place("Timeline");
  Timer timer(1);  // runs first in the tick
  Connection c = timer.onTick.connect([&] { t.play(); });
  timer.start();
  ticks(1);
  EXPECT_EQ(t.currentFrame(), 2);
}

TEST_F(ChangeTracking, TickListenersAreHeardHoweverTheyConnect) {
  Clip& a = place("Square");
  Clip& b = place("Square");
  std::vector<char> heard;
  ListenerGroup group;
  group.on(b.onTick, [&] { heard.push_back('b'); });
  Connection c = a.onTick.connect([&] { heard.push_back('a'); });
  ticks(1);
  EXPECT_EQ(heard, (std::vector<char>{'a', 'b'}));
  EXPECT_EQ(stage.listenerCount(), 2u);
  group.clear();
  c.reset();
  ticks(1);
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_EQ(stage.listenerCount(), 0u);
  auto off = std::make_unique<Clip>("Square");  // listens before it joins the stage
  Connection d = off->onTick.connect([&] { heard.push_back('o'); });
  stage.addChild(std::move(off));
  ticks(1);
  EXPECT_EQ(heard.back(), 'o');
}

TEST_F(ChangeTracking, TheCheckFindsAChangeNobodyMarked) {
  OwnPixels& e = stage.add(std::make_unique<OwnPixels>());
  e.name = "pixels";
  ChangeCheck check;
  std::vector<std::string> missed;
  auto note = [&](const DisplayObject& m, const char*) { missed.push_back(m.name); };
  EXPECT_EQ(check.check(stage, note), 0) << "the first check learns the tree";
  e.changeSaying();
  place("Square").x = 20;
  EXPECT_EQ(check.check(stage, note), 0);
  e.changeSilently();
  EXPECT_EQ(check.check(stage, note), 1);
  EXPECT_EQ(missed, (std::vector<std::string>{"pixels"}));
}

TEST_F(ChangeTracking, ARenderWithNothingMarkedComposesNothingAndTheNextChangeIsDrawn) {
  Renderer renderer(stage.rasters(), stage.setup().background);
  renderer.resize(stage.stageWidth(), stage.stageHeight());
  OwnPixels& e = stage.add(std::make_unique<OwnPixels>());
  e.x = 50;
  renderer.render(stage);
  ticks(3);
  EXPECT_FALSE(renderer.render(stage));
  EXPECT_EQ(renderer.lastDrawnArea(), 0);
  e.changeSaying();
  EXPECT_TRUE(renderer.render(stage));
  EXPECT_GT(renderer.lastDrawnArea(), 0);
  // A second renderer of the same tree sees the change too: marks are not used up by one.
  Renderer second(stage.rasters(), stage.setup().background);
  second.resize(stage.stageWidth(), stage.stageHeight());
  second.render(stage);
  e.x = 60;
  EXPECT_TRUE(renderer.render(stage));
  EXPECT_TRUE(second.render(stage));
}

#ifndef NDEBUG
TEST_F(ChangeTracking, DebugBuildsStopAtAChangeNobodyMarked) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  OwnPixels& e = stage.add(std::make_unique<OwnPixels>());
  Renderer renderer(stage.rasters(), stage.setup().background);
  renderer.resize(stage.stageWidth(), stage.stageHeight());
  renderer.render(stage);
  ticks(1);  // the stage's own check learns the tree
  e.changeSilently();
  EXPECT_DEATH(renderer.render(stage), "without marking the change");
  EXPECT_DEATH(stage.tick(), "change tracking missed it");
}
#endif

}  // namespace
}  // namespace kavela::test
