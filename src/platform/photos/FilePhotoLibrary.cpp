#include "platform/photos/FilePhotoLibrary.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

#include "platform/MainQueue.h"
#include "platform/photos/PhotoWriter.h"
#include "platform/photos/PngFile.h"
#include "platform/xdg/MakeFolders.h"

namespace kavela {
namespace {

constexpr int kMostPhotosInOneSecond = 10000;

// Runs on the writer's thread: touches only what it is given.
bool storePhoto(const std::filesystem::path& folder, std::chrono::system_clock::time_point when,
                Bitmap& picture, std::string& error) {
  if (!makeFolders(folder, 0755, error)) return false;
  for (int counter = 1; counter <= kMostPhotosInOneSecond; ++counter) {
    std::filesystem::path file = folder / photoFileName(when, counter);
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) {
      error = "cannot create " + file.string() + ": " + std::strerror(errno);
      return false;
    }
    bool written = writePng(fd, picture, error);
    if (::close(fd) != 0 && written) {
      error = "cannot close " + file.string() + ": " + std::strerror(errno);
      written = false;
    }
    if (!written) ::unlink(file.c_str());
    return written;
  }
  error = "too many photos in one second in " + folder.string();
  return false;
}

}  // namespace

std::string photoFileName(std::chrono::system_clock::time_point when, int counter) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  ::localtime_r(&seconds, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return std::string("kavela-") + stamp + "-" + std::to_string(counter) + ".png";
}

FilePhotoLibrary::FilePhotoLibrary(std::filesystem::path folder, Clock clock)
    : folder_(std::move(folder)), clock_(std::move(clock)) {}

bool FilePhotoLibrary::canTakePictures() {
  // The folder itself, or the nearest folder above it that exists, in which it would be made.
  std::filesystem::path existing = folder_.empty() ? "." : folder_;
  std::error_code failed;
  while (!std::filesystem::exists(existing, failed) && existing.has_relative_path())
    existing = existing.has_parent_path() ? existing.parent_path() : ".";
  return std::filesystem::is_directory(existing, failed) && ::access(existing.c_str(), W_OK | X_OK) == 0;
}

void FilePhotoLibrary::add(Bitmap picture, std::function<void()> onComplete,
                           std::function<void(std::string)> onError) {
  PhotoWriter::instance().submit([folder = folder_, when = clock_(), picture = std::move(picture),
                                  onComplete = std::move(onComplete),
                                  onError = std::move(onError)]() mutable {
    std::string error;
    bool stored = storePhoto(folder, when, picture, error);
    MainQueue::instance().post([stored, error = std::move(error), onComplete = std::move(onComplete),
                                onError = std::move(onError)] {
      if (stored && onComplete) onComplete();
      if (!stored && onError) onError(error);
    });
  });
}

void FilePhotoLibrary::waitUntilWritten() { PhotoWriter::instance().waitUntilIdle(); }

}  // namespace kavela
