/*
 * Tasks pass from posting threads to the draining one under a mutex that is never held while a
 * task or waker runs.
 */
#include "platform/MainQueue.h"

namespace kavela {

MainQueue& MainQueue::current() {
  static MainQueue queue;
  return queue;
}

void MainQueue::post(std::function<void()> task) {
  std::function<void()> wake;
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    // Copied under the lock, so setWaker can replace it meanwhile.
    wake = wake_;
  }
  if (wake) wake();
}

size_t MainQueue::drain() {
  {
    std::lock_guard lock(mutex_);
    // Tasks posted by a running task wait for the next drain.
    running_.swap(tasks_);
  }
  size_t ran = running_.size();
  for (auto& task : running_) task();
  running_.clear();
  return ran;
}

void MainQueue::setWaker(std::function<void()> wake) {
  std::lock_guard lock(mutex_);
  wake_ = std::move(wake);
}

bool MainQueue::empty() {
  std::lock_guard lock(mutex_);
  return tasks_.empty();
}

}  // namespace kavela
