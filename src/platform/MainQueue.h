#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace kavela {

// Answers of work done off the main thread (photo encoding, sound ends from the audio
// thread) are posted here and delivered on the main thread between ticks.
class MainQueue {
 public:
  static MainQueue& current();  // always open
  void post(std::function<void()> task);  // any thread
  // Runs what was posted; returns how many tasks ran.
  size_t drain();  // main thread only
  bool empty();
  // Called after each post, from the posting thread: wakes a main loop that sleeps.
  void setWaker(std::function<void()> wake);

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> tasks_;
  std::vector<std::function<void()>> running_;
  std::function<void()> wake_;
};

}  // namespace kavela
