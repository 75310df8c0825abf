#pragma once
#include <chrono>
#include <thread>

#include "platform/MainQueue.h"

namespace kavela {

// Drains the main queue until `done` or `ms` have passed.
template <typename Done>
void runMainQueue(Done done, int ms) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!done() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    MainQueue::current().drain();
  }
}

}  // namespace kavela
