/*
 * Keeps one sleeping thread that posts the task once the set moment has passed; time_point::max()
 * stands for no moment.
 */
#include "platform/sound/SoundAlarm.h"

#include "platform/MainQueue.h"

namespace kavela {

SoundAlarm::SoundAlarm(std::function<void()> task) : task_(std::move(task)), thread_([this] { run(); }) {}

SoundAlarm::~SoundAlarm() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  changed_.notify_one();
  thread_.join();
}

void SoundAlarm::setFor(Clock::time_point when) {
  {
    std::lock_guard lock(mutex_);
    if (when == when_) return;
    when_ = when;
  }
  changed_.notify_one();
}

void SoundAlarm::cancel() { setFor(Clock::time_point::max()); }

void SoundAlarm::run() {
  std::unique_lock lock(mutex_);
  while (!quit_) {
    if (when_ == Clock::time_point::max()) {
      changed_.wait(lock);
      continue;
    }
    // The moment may have been moved while the wait timed out, so when_ is compared again under
    // the lock. Clearing it makes each setting fire once.
    if (changed_.wait_until(lock, when_) == std::cv_status::timeout && Clock::now() >= when_) {
      when_ = Clock::time_point::max();
      MainQueue::current().post(task_);
    }
  }
}

}  // namespace kavela
