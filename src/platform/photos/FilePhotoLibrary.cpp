#include "platform/photos/FilePhotoLibrary.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

#include "platform/DebugLog.h"
#include "platform/MainQueue.h"
#include "platform/photos/PhotoWriter.h"
#include "platform/photos/PngFile.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/FileCalls.h"
#include "platform/xdg/MakeFolders.h"

namespace kavela {
namespace {

constexpr int kMostPhotosInOneSecond = 10000;

// Temporary photos of a game killed mid-write are this old at least when the next one starts;
// a younger one may be another game's, writing at this moment.
constexpr std::chrono::seconds kStaleTemporary{60};
constexpr const char* kTemporaryPrefix = ".kavela-photo-";

// Writes the whole picture into a temporary file of the folder and makes it durable; the
// temporary file's name, or "" with the reason in `error`. The file calls are the store's, so
// that the save tests can cut a photo short as they cut a save.
std::filesystem::path writeTemporary(const std::filesystem::path& folder, Bitmap& picture, const std::string& look,
                                     std::string& error) {
  FileCalls& calls = fileCalls();
  std::string pattern = (folder / (std::string(kTemporaryPrefix) + "XXXXXX")).string();
  int fd = calls.mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) {
    error = "cannot create a file in " + folder.string() + ": " + std::strerror(errno);
    return {};
  }
  bool written = writePng(fd, picture, look, error);
  // mkostemp makes 0600; a photo is the player's to share.
  if (written && (calls.fchmod(fd, 0644) != 0 || calls.fsync(fd) != 0)) {
    error = "cannot flush " + pattern + ": " + std::strerror(errno);
    written = false;
  }
  if (calls.close(fd) != 0 && written) {
    error = "cannot close " + pattern + ": " + std::strerror(errno);
    written = false;
  }
  if (!written) {
    calls.unlink(pattern.c_str());
    return {};
  }
  return pattern;
}

void syncFolder(const std::filesystem::path& folder) {
  FileCalls& calls = fileCalls();
  int fd = calls.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return;
  calls.fsync(fd);
  calls.close(fd);
}

// Runs on the writer's thread: touches only what it is given. The picture gets its name by a
// hard link, which never replaces a file, so a crash leaves a whole picture or none.
bool storePhoto(const std::filesystem::path& folder, std::chrono::system_clock::time_point when, Bitmap& picture,
                const std::string& look, std::string& error) {
  if (!makeFolders(folder, 0755, error)) return false;
  std::filesystem::path temporary = writeTemporary(folder, picture, look, error);
  if (temporary.empty()) return false;
  FileCalls& calls = fileCalls();
  bool named = false;
  for (int counter = 1; counter <= kMostPhotosInOneSecond && !named; ++counter) {
    std::filesystem::path file = folder / photoFileName(when, counter);
    if (calls.link(temporary.c_str(), file.c_str()) == 0) {
      named = true;
    } else if (errno != EEXIST) {
      error = "cannot name " + file.string() + ": " + std::strerror(errno);
      break;
    }
  }
  if (!named && error.empty()) error = "too many photos in one second in " + folder.string();
  calls.unlink(temporary.c_str());
  if (named) syncFolder(folder);
  return named;
}

}  // namespace

std::string photoFileName(std::chrono::system_clock::time_point when, int counter) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  ::localtime_r(&seconds, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H-%M-%S", &local);
  std::string name = std::string("Kavela ") + stamp;
  if (counter > 1) {
    // "_" sorts after ".", so the second photo of a second comes after the first.
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "_%02d", counter);
    name += suffix;
  }
  return name + ".png";
}

FilePhotoLibrary::FilePhotoLibrary(std::filesystem::path folder, Clock clock)
    : folder_(std::move(folder)), clock_(std::move(clock)) {
  int removed = removeStaleTemporaryFiles(folder_, kTemporaryPrefix, kStaleTemporary);
  if (removed) debugLog("FilePhotoLibrary: removed " + std::to_string(removed) + " temporary files of photos cut short");
}

bool FilePhotoLibrary::canTakePictures() {
  // The folder itself, or the nearest folder above it that exists, in which it would be made.
  std::filesystem::path existing = folder_.empty() ? "." : folder_;
  std::error_code failed;
  while (!std::filesystem::exists(existing, failed) && existing.has_relative_path())
    existing = existing.has_parent_path() ? existing.parent_path() : ".";
  return std::filesystem::is_directory(existing, failed) && ::access(existing.c_str(), W_OK | X_OK) == 0;
}

void FilePhotoLibrary::add(Bitmap picture, std::string look, std::function<void()> onComplete,
                           std::function<void(std::string)> onError) {
  PhotoWriter::current().submit([folder = folder_, when = clock_(), picture = std::move(picture), look = std::move(look),
                                  onComplete = std::move(onComplete),
                                  onError = std::move(onError)]() mutable {
    std::string error;
    bool stored = storePhoto(folder, when, picture, look, error);
    MainQueue::current().post([stored, error = std::move(error), onComplete = std::move(onComplete),
                                onError = std::move(onError)] {
      if (stored && onComplete) onComplete();
      if (!stored && onError) onError(error);
    });
  });
}

void FilePhotoLibrary::waitUntilWritten() { PhotoWriter::current().waitUntilIdle(); }

}  // namespace kavela
