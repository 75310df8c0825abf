// A still stage: when the next tick would do nothing, the windowed host sleeps through the
// ticks until input or the next timer, and counts them on the clock.
#include <functional>
#include <memory>
#include <string>

#include "EngineTest.h"
#include "platform/MainQueue.h"
#include "platform/Timer.h"
#include "platform/Tween.h"

namespace kavela::test {
namespace {

using Still = EngineTest;

// One tick and the render after it (a render starts a new change epoch).
void tickAndRender(Stage& stage) {
  stage.tick();
  DisplayObject::newChangeEpoch();
}

// A listener that only answers a flag, as the game's hub does.
struct Answering {
  DisplayObject* element;
  bool asked = false;
  int answered = 0;
  Connection tick;
  explicit Answering(Stage& stage) : element(&stage.add(std::make_unique<DisplayObject>())) {
    tick = element->onTick.connect([this] {
      if (!asked) return;
      asked = false;
      ++answered;
      element->x = element->x + 1;
    });
    element->tickListenersAnswerOnly();
  }
};

TEST_F(Still, OnlyAnsweringListenersLeaveTheStageStill) {
  Answering hub(stage);
  tickAndRender(stage);
  tickAndRender(stage);
  EXPECT_TRUE(stage.still());
  hub.asked = true;  // a tap set its flag
  tickAndRender(stage);
  EXPECT_EQ(hub.answered, 1);
  EXPECT_FALSE(stage.still()) << "the answer changed something: the next tick may follow it up";
  tickAndRender(stage);
  EXPECT_TRUE(stage.still());
}

// Each of these keeps the stage awake.
struct AwakeCase {
  const char* what;
  std::function<void(Still&)> make;
};
void PrintTo(const AwakeCase& c, std::ostream* os) { *os << c.what; }

class Awake : public Still, public ::testing::WithParamInterface<AwakeCase> {};

TEST_P(Awake, TheNextTickIsNotSleptThrough) {
  Answering hub(stage);
  tickAndRender(stage);
  tickAndRender(stage);
  ASSERT_TRUE(stage.still());
  GetParam().make(*this);
  tickAndRender(stage);
  EXPECT_FALSE(stage.still());
}

std::unique_ptr<Timer> firedTimer;
Connection plainListener;

const AwakeCase kAwake[] = {
    {"a playing timeline", [](Still& t) { t.place("Looper").play(); }},
    {"a tween", [](Still& t) { Tween::start(t.place("Square"), Property::X, Ease::QuadOut, 0, 50, 20); }},
    {"a tick listener that counts ticks",
     [](Still& t) { plainListener = t.stage.add(std::make_unique<DisplayObject>()).onTick.connect([] {}); }},
    {"a change between ticks (input)", [](Still& t) { t.stage.children().front()->y = 5; }},
    {"a task posted from a worker", [](Still&) { MainQueue::current().post([] {}); }},
    {"a timer that fired", [](Still&) {
       firedTimer = std::make_unique<Timer>(10, 0);
       firedTimer->start();
     }},
};
INSTANTIATE_TEST_SUITE_P(Cases, Awake, ::testing::ValuesIn(kAwake));

// Sleeping through still ticks, as the host does, fires every timer at the very tick that
// ticking through would, and the clock reads the same.
TEST(StillStage, SleptThroughTicksKeepTheTimersTicks) {
  auto run = [](bool sleep, long& ticksRun) {
    Stage stage{test::kTestStage};
    Answering hub(stage);
    std::string log;
    Timer banner(5000, 3), hint(700, 2);
    Connection a = banner.onTick.connect([&] { log += "banner@" + std::to_string(stage.tickCount()) + " "; hub.asked = true; });
    Connection b = hint.onTick.connect([&] { log += "hint@" + std::to_string(stage.tickCount()) + " "; });
    banner.start();
    hint.start();
    ticksRun = 0;
    while (stage.tickCount() < 600) {
      tickAndRender(stage);
      ++ticksRun;
      long left = 600 - stage.tickCount();
      if (sleep && stage.still() && left > 0) stage.skipStillTicks(std::min(stage.ticksUntilTimerDue(), left) - 1);
    }
    return log + "answered " + std::to_string(hub.answered) + " at " + std::to_string(stage.nowMs());
  };
  long ticked = 0, slept = 0;
  std::string everyTick = run(false, ticked);
  EXPECT_EQ(run(true, slept), everyTick);
  EXPECT_EQ(everyTick, "hint@21 hint@42 banner@150 banner@300 banner@450 answered 3 at 20000.000000");
  EXPECT_LT(slept, 40) << "the still stretches were slept through";
}

}  // namespace
}  // namespace kavela::test
