#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Bitmap.h"

namespace kavela {

// The game's photos in their folder, for the album: listed newest first and shrunk to
// thumbnails on a worker thread of its own, the answers delivered on the main thread (through
// the MainQueue, between ticks). Thumbnails are kept in a cache folder (safe to delete) under
// the photo's name, size and time, so a second look reads a small file.
class PhotoShelf {
 public:
  static constexpr int kThumbWidth = 120, kThumbHeight = 180;
  struct Thumbnail {
    Bitmap picture;        // empty when the photo could not be read
    bool hasLook = false;  // it carries a "Kavela look" text chunk
  };
  // The photos' folder and the thumbnails' cache ("" keeps none). Without a worker (headless
  // scripts, whose ticks do not wait for one) the work is done when asked for, and answered
  // between ticks all the same.
  PhotoShelf(std::filesystem::path folder, std::filesystem::path cache, bool worker = true);
  ~PhotoShelf();
  PhotoShelf(const PhotoShelf&) = delete;
  PhotoShelf& operator=(const PhotoShelf&) = delete;
  const std::filesystem::path& folder() const { return folder_; }

  // The PNG files of the folder, newest first (by time, then by name).
  void list(std::function<void(std::vector<std::string> files)> done);
  // One photo's thumbnail. Asked again while it waits, it is made once.
  void thumbnail(const std::string& file, std::function<void(Thumbnail)> done);
  // Forgets the thumbnails asked for and not made yet (the album turned its page).
  void dropWaiting();

  // The work itself, on the calling thread (for tests and benchmarks).
  static std::vector<std::string> listNow(const std::filesystem::path& folder);
  static Thumbnail makeThumbnail(const std::string& file, const std::filesystem::path& cache);

 private:
  void work();
  void post(bool listing, std::function<void()> job);

  std::filesystem::path folder_, cache_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> lists_, thumbs_;
  bool stop_ = false;
  std::shared_ptr<std::atomic<bool>> alive_;
  std::thread worker_;
};

}  // namespace kavela
