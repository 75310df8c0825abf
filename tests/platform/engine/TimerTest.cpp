// Timers on the engine clock: each stage tick moves the clock by 1000/30 ms.
#include <memory>
#include <string>

#include "EngineTest.h"
#include "platform/Timer.h"

namespace kavela::test {
namespace {

using Timers = EngineTest;

// Runs ticks until `limit` and writes down at which tick each event came.
std::string runLog(Stage& stage, Timer& t, int limit) {
  std::string log;
  // Both handles end with this function, so a second call on the same timer logs only its own
  // events. Tick numbers come from the stage and run on from call to call.
  Connection a = t.onTick.connect([&] { log += "tick@" + std::to_string(stage.tickCount()) + " "; });
  Connection b = t.onComplete.connect([&] { log += "done@" + std::to_string(stage.tickCount()) + " "; });
  for (int i = 0; i < limit; ++i) stage.tick();
  return log;
}

TEST_F(Timers, ClockMovesAThirtiethOfASecondPerTick) {
  ticks(30);
  EXPECT_DOUBLE_EQ(stage.nowMs(), 1000);
  EXPECT_EQ(stage.tickCount(), 30);
}

struct TimerCase {
  double delay;
  int repeat;
  int ticks;
  const char* log;
};
void PrintTo(const TimerCase& c, std::ostream* os) { *os << c.delay << " ms x " << c.repeat; }

class TimerRuns : public EngineTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerRuns, EventsComeWhenTheClockReachesThem) {
  const TimerCase& c = GetParam();
  Timer t(c.delay, c.repeat);
  t.start();
  EXPECT_EQ(runLog(stage, t, c.ticks), c.log);
  // A timer with a repeat limit stops itself on completion, so only the endless row is still
  // running at the end.
  EXPECT_EQ(t.running(), std::string(c.log).find("done") == std::string::npos);
}

// A tick is 33.3 ms, so 100 ms are reached on tick 3. At a period of 20 ms the events are due at
// 20 and 40 ms and come on ticks 1 and 2, at 33.3 and 66.7 ms. The completion shares the tick of
// the last event.
const TimerCase kTimerCases[] = {
    {100, 1, 10, "tick@3 done@3 "},
    {1000, 1, 40, "tick@30 done@30 "},
    {50, 1, 5, "tick@2 done@2 "},  // due at 50 ms, first reached at 66.7 ms
    {100, 3, 12, "tick@3 tick@6 tick@9 done@9 "},
    {20, 2, 3, "tick@1 tick@2 done@2 "},  // one tick per period even when periods are short
    {100, 0, 7, "tick@3 tick@6 "},        // repeat count 0: forever
};

INSTANTIATE_TEST_SUITE_P(Cases, TimerRuns, ::testing::ValuesIn(kTimerCases));

TEST_F(Timers, ResetAndStartRunsAgainFromNow) {
  Timer t(100);
  t.start();
  EXPECT_EQ(runLog(stage, t, 4), "tick@3 done@3 ");
  EXPECT_EQ(t.currentCount(), 1);
  EXPECT_FALSE(t.running());
  t.reset();
  EXPECT_EQ(t.currentCount(), 0);
  t.start();
  // The restart happens at tick 4, and three more ticks make 7.
  EXPECT_EQ(runLog(stage, t, 4), "tick@7 done@7 ");
}

TEST_F(Timers, StoppedTimerIsSilentAndResumesItsCount) {
  Timer t(100, 2);
  t.start();
  ticks(1);
  t.stop();
  EXPECT_EQ(runLog(stage, t, 5), "");
  t.start();
  // The timer starts again at tick 6 and waits a full 100 ms, so the one tick before the stop is
  // not credited. No event had come before it, so both are still owed, at ticks 9 and 12.
  EXPECT_EQ(runLog(stage, t, 6), "tick@9 tick@12 done@12 ");
}

TEST_F(Timers, CompletionHandlerMayRestartTheTimer) {
  // The banner rhythm: each completion starts the next wait.
  Timer t(100);
  Connection again = t.onComplete.connect([&] {
    // The finished run left the count at its limit of 1, so it goes back to 0 before the next
    // start.
    t.reset();
    t.start();
  });
  t.start();
  EXPECT_EQ(runLog(stage, t, 10), "tick@3 done@3 tick@6 done@6 tick@9 done@9 ");
}

TEST_F(Timers, HandlerMayDestroyItsTimer) {
  for (bool inTick : {true, false}) {
    SCOPED_TRACE(inTick ? "in the tick event" : "in the completion");
    auto t = std::make_unique<Timer>(100);
    auto other = std::make_unique<Timer>(100);
    int otherTicks = 0;
    // The handler destroys the timer together with the signal that is calling it.
    Connection c = (inTick ? t->onTick : t->onComplete).connect([&] { t.reset(); });
    Connection d = other->onTick.connect([&] { ++otherTicks; });
    t->start();
    other->start();
    ticks(4);
    EXPECT_EQ(t, nullptr);
    // Both timers are due on tick 3, and the first one's death must not upset the walk over the
    // rest.
    EXPECT_EQ(otherTicks, 1) << "the other timer of the same tick still fires";
  }
}

TEST_F(Timers, DestroyedTimerNeverFires) {
  auto t = std::make_unique<Timer>(100);
  int fired = 0;
  Connection c = t->onTick.connect([&] { ++fired; });
  t->start();
  // This resets the unique_ptr and so destroys the timer, unlike Timer::reset().
  t.reset();
  ticks(5);
  EXPECT_EQ(fired, 0);
}

}  // namespace
}  // namespace kavela::test
