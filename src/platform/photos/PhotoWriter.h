#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace kavela {

// The one worker thread that encodes and writes photos, in the order they were taken. It
// serves every photo-library handle, so a handle may be dropped right after add(); at exit
// it finishes the photos still queued.
class PhotoWriter {
 public:
  static PhotoWriter& current();  // always open
  ~PhotoWriter();

  void submit(std::function<void()> job);  // main thread
  // Blocks until every job submitted so far has run (for tests and a clean exit).
  void waitUntilIdle();

 private:
  PhotoWriter();
  void run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace kavela
