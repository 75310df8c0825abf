#include "platform/photos/PhotoWriter.h"

#include "platform/MainQueue.h"

namespace kavela {

PhotoWriter& PhotoWriter::current() {
  static PhotoWriter writer;
  return writer;
}

// The jobs post to the MainQueue: making it first makes it outlive this writer at exit.
PhotoWriter::PhotoWriter() {
  MainQueue::current();
  worker_ = std::thread([this] { run(); });
}

PhotoWriter::~PhotoWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void PhotoWriter::submit(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_all();
}

void PhotoWriter::waitUntilIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void PhotoWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping, and nothing left to write
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    lock.unlock();
    job();
    lock.lock();
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
}

}  // namespace kavela
