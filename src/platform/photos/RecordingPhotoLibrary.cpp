#include "platform/photos/RecordingPhotoLibrary.h"

#include "platform/MainQueue.h"

namespace kavela {

void RecordingPhotoLibrary::add(Bitmap picture, std::function<void()> onComplete,
                                std::function<void(std::string)> onError) {
  log_->added.push_back(std::move(picture));
  MainQueue::instance().post([error = log_->error, onComplete = std::move(onComplete),
                              onError = std::move(onError)] {
    if (!error && onComplete) onComplete();
    if (error && onError) onError(*error);
  });
}

}  // namespace kavela
