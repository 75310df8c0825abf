/*
 * Records SIGINT or SIGTERM for the main loop to poll, and sets an alarm that ends the process
 * unless the loop cancels it in time.
 */
#include "platform/host/EndSignals.h"

#include <csignal>
#include <unistd.h>

namespace kavela {
namespace {

volatile std::sig_atomic_t endSignal = 0;

void onEndSignal(int signal) {
  endSignal = signal;
  ::alarm(kEndSignalGrace);  // async-signal-safe: the watchdog for a loop that does not answer
}

// _exit runs no destructors and flushes no stdio; after SIGTERM (15) the status is 143.
void onGraceOver(int) { ::_exit(128 + (endSignal ? endSignal : SIGALRM)); }

}  // namespace

void catchEndSignals() {
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_handler = onEndSignal;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  action.sa_handler = onGraceOver;
  sigaction(SIGALRM, &action, nullptr);
}

bool endSignalled() { return endSignal != 0; }

void endSignalAnswered() { ::alarm(0); }

}  // namespace kavela
