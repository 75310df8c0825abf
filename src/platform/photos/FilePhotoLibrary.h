#pragma once
#include <chrono>
#include <filesystem>

#include "platform/photos/PhotoLibrary.h"

namespace kavela {

// Photos as PNG files in a folder (the game's folder in the user's pictures folder, see
// photoFolder()), named by the time they were taken so that they sort, e.g.
// "Kavela 2026-12-23 11-30-05.png", then "... 11-30-05_02.png" within the same second; an
// existing file is never overwritten. Each is written whole or not at all (a temporary file,
// fsync, then linked under its name), and carries the look it shows. Encoding and writing run
// on the PhotoWriter's thread. Made at the start, it removes the temporary files of photos
// whose writing was cut short (".kavela-photo-XXXXXX", a minute old at least).
class FilePhotoLibrary : public PhotoLibrary {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;
  explicit FilePhotoLibrary(std::filesystem::path folder, Clock clock = std::chrono::system_clock::now);

  // True when the folder exists or can be made, and can be written.
  bool canTakePictures() override;
  void add(Bitmap picture, std::string look, std::function<void()> onComplete,
           std::function<void(std::string)> onError) override;
  std::filesystem::path folder() const override { return folder_; }

  // Blocks until the photos added so far are written and their answers posted.
  static void waitUntilWritten();

 private:
  std::filesystem::path folder_;
  Clock clock_;
};

// The file name of the `counter`-th photo taken at `when` (local time).
std::string photoFileName(std::chrono::system_clock::time_point when, int counter);

}  // namespace kavela
