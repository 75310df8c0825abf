#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace kavela {

// Answers of work done off the main thread (photo encoding, sound ends from the audio
// thread) are posted here and delivered on the main thread between ticks.
class MainQueue {
 public:
  static MainQueue& instance();
  void post(std::function<void()> task);  // any thread
  void drain();                           // main thread only
  bool empty();

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> tasks_;
  std::vector<std::function<void()>> running_;
};

}  // namespace kavela
