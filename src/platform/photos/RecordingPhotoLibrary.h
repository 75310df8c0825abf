#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/photos/PhotoLibrary.h"

namespace kavela {

// A photo library for tests of the game: keeps the pictures added and answers at once,
// through the MainQueue like the real one. Copies share one log, so a test can hand a
// fresh copy to each photo and still see every picture.
class RecordingPhotoLibrary : public PhotoLibrary {
 public:
  bool canTakePictures() override { return log_->canTakePictures; }
  void add(Bitmap picture, std::string look, std::function<void()> onComplete,
           std::function<void(std::string)> onError) override;

  const std::vector<Bitmap>& added() const { return log_->added; }
  const std::vector<std::string>& looks() const { return log_->looks; }
  void setCanTakePictures(bool can) { log_->canTakePictures = can; }
  std::filesystem::path folder() const override { return log_->folder; }
  void setFolder(std::filesystem::path folder) { log_->folder = std::move(folder); }
  // While set, every add answers with this error instead of completing (the picture is
  // still recorded).
  void setError(std::optional<std::string> error) { log_->error = std::move(error); }

 private:
  struct Log {
    std::vector<Bitmap> added;
    std::vector<std::string> looks;
    bool canTakePictures = true;
    std::optional<std::string> error;
    std::filesystem::path folder;
  };
  std::shared_ptr<Log> log_ = std::make_shared<Log>();
};

}  // namespace kavela
