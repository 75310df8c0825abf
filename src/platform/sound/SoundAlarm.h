#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace kavela {

// Wakes the main thread at one moment: a thread that sleeps until then (nothing in between)
// and posts the task to the main queue. Setting a new moment replaces the old one.
class SoundAlarm {
 public:
  using Clock = std::chrono::steady_clock;
  explicit SoundAlarm(std::function<void()> task);
  ~SoundAlarm();
  SoundAlarm(const SoundAlarm&) = delete;
  SoundAlarm& operator=(const SoundAlarm&) = delete;

  void setFor(Clock::time_point when);
  void cancel();

 private:
  void run();
  std::function<void()> task_;
  std::mutex mutex_;
  std::condition_variable changed_;
  Clock::time_point when_ = Clock::time_point::max();
  bool quit_ = false;
  std::thread thread_;
};

}  // namespace kavela
