// Listener handles and delivery: removal and addition during dispatch, re-entrant delivery,
// handles that outlive their event or its owner.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Signal.h"

namespace kavela {
namespace {

// Connects handlers that write to a log or counter, emits, and compares which of them ran. A
// handle owns its registration: resetting, overwriting or destroying it ends delivery to that
// listener, and moving it passes the registration on. Other cases change the listener list from
// inside a handler, emit again from within a delivery, or destroy the signal before its handle or
// in the middle of its own delivery.
TEST(Signal, DroppingTheHandleRemovesTheListener) {
  Signal<int> s;
  std::vector<int> got;
  {
    Connection c = s.connect([&](int v) { got.push_back(v); });
    s.emit(1);
  }
  s.emit(2);
  EXPECT_EQ(got, (std::vector<int>{1}));
  EXPECT_TRUE(s.empty());
}

TEST(Signal, MovedHandleKeepsTheListenerAndTheSourceNoLongerOwnsIt) {
  Signal<> s;
  int calls = 0;
  Connection kept;
  {
    Connection c = s.connect([&] { ++calls; });
    kept = std::move(c);
    // If the emptied handle still counted as connected, its destructor at the end of this block
    // would take the listener away from kept.
    EXPECT_FALSE(c.connected());
  }
  s.emit();
  EXPECT_EQ(calls, 1);
  kept = Connection();  // assigning over a live handle removes its listener
  s.emit();
  EXPECT_EQ(calls, 1);
}

// Which listeners run while the first one changes the list, in this delivery and the next.
struct DispatchCase {
  const char* what;
  enum Action { DropSelf, DropOther, AddNew, DropAllAndAdd } action;
  // The expected letters of the first and the second delivery, joined by "|" in the check.
  std::string first, second;
};
void PrintTo(const DispatchCase& c, std::ostream* os) { *os << c.what; }

class SignalDispatch : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(SignalDispatch, ChangesDuringDeliveryAreSafe) {
  const DispatchCase& c = GetParam();
  Signal<> s;
  std::string log;
  // Declared ahead of the connects because the first handler captures all three by reference and
  // uses b and added only once it runs.
  Connection a, b, added;
  a = s.connect([&] {
    log += "a";
    switch (c.action) {
      case DispatchCase::DropSelf: a.reset(); break;
      case DispatchCase::DropOther: b.reset(); break;
      case DispatchCase::AddNew:
        // The handler runs again in the second delivery; without the test it would replace the
        // listener just when that one is due to be heard.
        if (!added.connected()) added = s.connect([&] { log += "n"; });
        break;
      case DispatchCase::DropAllAndAdd:
        b.reset();
        a.reset();
        // The running delivery logs only "a": b is gone and the new listener has to wait. The
        // second finds just the new one, which gives "a|n".
        added = s.connect([&] { log += "n"; });
        break;
    }
  });
  b = s.connect([&] { log += "b"; });
  s.emit();
  log += "|";
  s.emit();
  EXPECT_EQ(log, c.first + "|" + c.second) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SignalDispatch,
    ::testing::Values(DispatchCase{"a handler drops its own handle", DispatchCase::DropSelf, "ab", "b"},
                      DispatchCase{"a handler drops a later listener", DispatchCase::DropOther, "a", "a"},
                      DispatchCase{"a listener added during delivery waits for the next one",
                                   DispatchCase::AddNew, "ab", "abn"},
                      DispatchCase{"drop everything and add one", DispatchCase::DropAllAndAdd, "a", "n"}));

TEST(Signal, ReentrantDeliveryReachesEveryLiveListener) {
  Signal<int> s;
  std::vector<std::string> log;
  Connection b;
  Connection a = s.connect([&](int depth) {
    log.push_back("a" + std::to_string(depth));
    // Only the outer delivery emits again, otherwise the recursion would not end. The inner one
    // logs a1 and b1 and b drops itself, so the outer one has nobody left to call after a0.
    if (depth == 0) s.emit(1);
  });
  b = s.connect([&](int depth) {
    log.push_back("b" + std::to_string(depth));
    if (depth == 1) b.reset();  // removed inside the inner delivery: the outer one skips it
  });
  s.emit(0);
  EXPECT_EQ(log, (std::vector<std::string>{"a0", "a1", "b1"}));
}

TEST(Signal, HandleOutlivingItsEventIsHarmless) {
  Connection c;
  {
    Signal<> s;
    c = s.connect([] {});
  }
  // connected() tells whether the handle still holds a registration, not whether the signal is
  // alive.
  EXPECT_TRUE(c.connected());
  c.reset();
  EXPECT_FALSE(c.connected());
}

TEST(Signal, OwnerDestroyedByAHandlerFinishesDeliverySafely) {
  struct Owner {
    Signal<> event;
  };
  auto owner = std::make_unique<Owner>();
  int later = 0;
  // This destroys the signal while its emit() is still on the call stack, so delivery must end
  // without touching the signal's members again.
  Connection a = owner->event.connect([&] { owner.reset(); });
  Connection b = owner->event.connect([&] { ++later; });
  owner->event.emit();
  EXPECT_EQ(owner, nullptr);
  EXPECT_EQ(later, 0) << "listeners of a destroyed event are not called";
}

}  // namespace
}  // namespace kavela
