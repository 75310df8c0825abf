/*
 * Holds tasks under a mutex until drain() takes the whole batch and runs it in posting order.
 */
#include "platform/MainQueue.h"

namespace kavela {

MainQueue& MainQueue::instance() {
  static MainQueue queue;
  return queue;
}

void MainQueue::post(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
}

void MainQueue::drain() {
  {
    std::lock_guard lock(mutex_);
    running_.swap(tasks_);
  }
  // Runs unlocked, so a task may post another; that one waits for the next drain.
  for (auto& task : running_) task();
  running_.clear();
}

bool MainQueue::empty() {
  std::lock_guard lock(mutex_);
  return tasks_.empty();
}

}  // namespace kavela
