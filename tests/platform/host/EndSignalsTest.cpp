// SIGTERM and SIGINT end the game between ticks; a tick that runs on cannot keep it alive.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/host/EndSignals.h"

namespace kavela {
namespace {

// The child's exit status, or -1 when it is still running after `seconds` (it is then killed).
int statusWithin(pid_t child, int seconds) {
  for (int waited = 0; waited < seconds * 10; ++waited) {
    int status = 0;
    if (::waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  return -1;
}

struct EndCase {
  int signal;
  bool answered;  // the loop sees the signal (then ends slowly); else a frame never ends
  int status;
};

class EndSignals : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndSignals, EndTheGameEvenWhileAFrameTakesLong) {
  const EndCase c = GetParam();
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    catchEndSignals();
    ::raise(c.signal);
    if (c.answered && endSignalled()) {
      endSignalAnswered();
      ::sleep(kEndSignalGrace + 2);  // the game's own ending may take its time
      ::_exit(0);
    }
    volatile unsigned long spin = 0;
    for (;;) spin = spin + 1;  // a frame that never ends
  }
  EXPECT_EQ(statusWithin(child, 30), c.status);
}

INSTANTIATE_TEST_SUITE_P(Cases, EndSignals,
                         ::testing::Values(EndCase{SIGTERM, false, 128 + SIGTERM}, EndCase{SIGINT, false, 128 + SIGINT},
                                           EndCase{SIGTERM, true, 0}),
                         [](const auto& info) {
                           return std::string(info.param.signal == SIGTERM ? "Term" : "Int") +
                                  (info.param.answered ? "AnsweredByTheLoop" : "DuringAFrameThatNeverEnds");
                         });

}  // namespace
}  // namespace kavela
