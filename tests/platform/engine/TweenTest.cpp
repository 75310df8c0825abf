// Tweens counted in ticks: Penner's curves, the start value at creation, completion after the
// asked number of ticks, and changes of the end and the length while running.
#include <vector>

#include "EngineTest.h"
#include "platform/Tween.h"

namespace kavela::test {
namespace {

using Tweens = EngineTest;

struct Curve {
  const char* what;
  Ease ease;
  double from, to;
  int frames;
  std::vector<double> values;  // after each tick; the last is the end value
};
void PrintTo(const Curve& c, std::ostream* os) { *os << c.what; }

class TweenCurves : public EngineTest, public ::testing::WithParamInterface<Curve> {};

TEST_P(TweenCurves, ValuesFollowPennersEquations) {
  const Curve& c = GetParam();
  Clip& target = place("Square");
  auto tween = Tween::start(target, Property::X, c.ease, c.from, c.to, c.frames);
  EXPECT_EQ(target.x, c.from) << "the start value is set at creation";
  for (size_t i = 0; i < c.values.size(); ++i) {
    stage.tick();
    EXPECT_NEAR(target.x, c.values[i], 1e-9) << c.what << " after tick " << i + 1;
  }
  EXPECT_EQ(tween->running(), c.values.size() < size_t(c.frames));
}

// Elastic out over 10 frames: period 3 frames, amplitude the change, so at t = 1, 2, 3, 4 the
// sine stands at 1/2, 1/2, -1, 1/2 and the envelope halves each frame.
const Curve kCurves[] = {
    {"quadratic in", Ease::QuadIn, 0, 100, 4, {6.25, 25, 56.25, 100}},
    {"quadratic out", Ease::QuadOut, 0, 100, 4, {43.75, 75, 93.75, 100}},
    {"quadratic out downwards", Ease::QuadOut, 1, 0, 2, {0.25, 0}},
    {"elastic out", Ease::ElasticOut, 0, 100, 10, {125, 112.5, 87.5, 103.125}},
    {"elastic out downwards", Ease::ElasticOut, 100, 0, 10, {-25, -12.5, 12.5, -3.125}},
    {"one frame", Ease::QuadOut, 5, 9, 1, {9}},
};

INSTANTIATE_TEST_SUITE_P(Cases, TweenCurves, ::testing::ValuesIn(kCurves));

TEST_F(Tweens, ElasticOutEndsExactlyOnItsEndValue) {
  Clip& target = place("Square");
  auto tween = Tween::start(target, Property::ScaleY, Ease::ElasticOut, 1, 1.2, 3);
  ticks(3);
  EXPECT_EQ(target.scaleY, 1.2);
}

TEST_F(Tweens, CompletionComesAfterExactlyTheAskedTicks) {
  Clip& target = place("Square");
  for (int frames : {1, 3, 8}) {
    SCOPED_TRACE(frames);
    auto tween = Tween::start(target, Property::Alpha, Ease::QuadOut, 1, 0, frames);
    int completedAt = -1;
    Connection c = tween->onComplete.connect([&] { completedAt = static_cast<int>(stage.tickCount()); });
    long begin = stage.tickCount();
    ticks(frames + 2);
    EXPECT_EQ(completedAt, begin + frames);
    EXPECT_EQ(target.alpha, 0);
  }
}

TEST_F(Tweens, TweenStartedInsideATickCountsFromTheNextTick) {
  // A screen set up in the middle of a tick starts its tween there: its frames still count
  // whole ticks from then on.
  Clip& target = place("Square");
  std::shared_ptr<Tween> tween;
  long startedAt = 0, completedAt = 0;
  Connection done;
  Connection starter = target.onTick.connect([&] {
    if (tween) return;
    startedAt = stage.tickCount();
    tween = Tween::start(target, Property::X, Ease::QuadIn, 0, 100, 4);
    done = tween->onComplete.connect([&] { completedAt = stage.tickCount(); });
  });
  stage.tick();
  EXPECT_EQ(target.x, 0) << "shown at its start value after the tick that made it";
  ticks(5);
  EXPECT_EQ(completedAt, startedAt + 4);
}

TEST_F(Tweens, ChainedTweensTakeTheSumOfTheirFrames) {
  // The title's squash, settle and fade: 3 + 7 + 8 frames from the tap to the report.
  Clip& target = place("Square");
  std::shared_ptr<Tween> current;
  std::vector<Connection> cs;
  long reported = 0;
  auto stage3 = [&] {
    current = Tween::start(target, Property::Alpha, Ease::QuadOut, target.alpha, 0, 8);
    cs.push_back(current->onComplete.connect([&] { reported = stage.tickCount(); }));
  };
  auto stage2 = [&] {
    current = Tween::start(target, Property::ScaleY, Ease::ElasticOut, target.scaleY, 1, 7);
    cs.push_back(current->onComplete.connect(stage3));
  };
  current = Tween::start(target, Property::ScaleY, Ease::ElasticOut, 1, 1.2, 3);
  cs.push_back(current->onComplete.connect(stage2));
  ticks(20);
  EXPECT_EQ(reported, 18);
}

TEST_F(Tweens, EndAndLengthCanChangeWhileRunning) {
  Clip& target = place("Square");
  // The home room's bump: a 3-frame pan to 479 becomes a 2-frame run to 505 before it moves.
  auto pan = Tween::start(target, Property::X, Ease::QuadOut, 0, 479, 3);
  pan->setFrames(2);
  pan->setEnd(505);
  stage.tick();
  EXPECT_NEAR(target.x, 378.75, 1e-9);
  stage.tick();
  EXPECT_EQ(target.x, 505);
  EXPECT_FALSE(pan->running());

  // Changed half-way: the curve goes on from the same start towards the new end.
  auto t = Tween::start(target, Property::Y, Ease::QuadOut, 0, 100, 4);
  stage.tick();
  EXPECT_NEAR(target.y, 43.75, 1e-9);
  t->setEnd(200);
  stage.tick();
  EXPECT_NEAR(target.y, 150, 1e-9);
  t->setFrames(2);  // already at its new length: it ends on the next tick
  int done = 0;
  Connection c = t->onComplete.connect([&] { ++done; });
  stage.tick();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(target.y, 200);
}

TEST_F(Tweens, OverlappingTweensOnOnePropertyLetTheLastStartedWin) {
  Clip& target = place("Square");
  auto first = Tween::start(target, Property::X, Ease::Linear, 0, 100, 4);
  stage.tick();
  auto second = Tween::start(target, Property::X, Ease::Linear, target.x, -100, 2);
  stage.tick();
  EXPECT_NEAR(target.x, (25 - 100) / 2.0, 1e-9);
}

TEST_F(Tweens, StoppedTweenNeitherMovesNorCompletes) {
  Clip& target = place("Square");
  auto t = Tween::start(target, Property::Rotation, Ease::QuadIn, 0, 90, 3);
  int done = 0;
  Connection c = t->onComplete.connect([&] { ++done; });
  stage.tick();
  double at = target.rotation;
  t->stop();
  ticks(5);
  EXPECT_EQ(target.rotation, at);
  EXPECT_EQ(done, 0);
}

TEST_F(Tweens, TweenOutlivesItsHandleAndDropsADestroyedTarget) {
  Clip& target = place("Square");
  int done = 0;
  Connection c;
  {
    auto t = Tween::start(target, Property::X, Ease::QuadIn, 0, 10, 2);
    c = t->onComplete.connect([&] { ++done; });
  }
  ticks(2);
  EXPECT_EQ(done, 1) << "the stage keeps a running tween alive";
  EXPECT_EQ(target.x, 10);

  auto doomed = std::make_unique<Clip>("Square");
  auto t = Tween::start(*doomed, Property::X, Ease::QuadIn, 0, 10, 3);
  doomed.reset();
  ticks(4);
  EXPECT_FALSE(t->running());
  EXPECT_EQ(t->target(), nullptr);
}

TEST_F(Tweens, CompletionHandlerMayDropTheLastReference) {
  Clip& target = place("Square");
  std::shared_ptr<Tween> held = Tween::start(target, Property::X, Ease::QuadOut, 0, 1, 1);
  Connection c = held->onComplete.connect([&] { held.reset(); });
  stage.tick();
  EXPECT_EQ(held, nullptr);
  stage.tick();
}

}  // namespace
}  // namespace kavela::test
