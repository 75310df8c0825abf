#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "platform/Bitmap.h"

namespace kavela {

// The player's photo library. Main thread only; the answer to add() arrives later, on the
// main thread, through the MainQueue: onComplete once the picture is stored, onError with
// the reason when it could not be.
class PhotoLibrary {
 public:
  virtual ~PhotoLibrary() = default;
  virtual bool canTakePictures() = 0;
  // `look` is the look the picture shows, as JSON text; it is stored with the picture.
  virtual void add(Bitmap picture, std::string look, std::function<void()> onComplete,
                   std::function<void(std::string)> onError) = 0;
  // The folder the pictures go to, where there is one to show the player.
  virtual std::filesystem::path folder() const { return {}; }
};

}  // namespace kavela
