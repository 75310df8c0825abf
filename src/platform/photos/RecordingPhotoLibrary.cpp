/*
 * Records each picture and its look at the same index of two lists, then posts the answer to the
 * MainQueue.
 */
#include "platform/photos/RecordingPhotoLibrary.h"

#include "platform/MainQueue.h"

namespace kavela {

void RecordingPhotoLibrary::add(Bitmap picture, std::string look, std::function<void()> onComplete,
                                std::function<void(std::string)> onError) {
  log_->added.push_back(std::move(picture));
  log_->looks.push_back(std::move(look));
  // The error is copied now, so a later setError does not change this answer.
  MainQueue::current().post([error = log_->error, onComplete = std::move(onComplete),
                              onError = std::move(onError)] {
    if (!error && onComplete) onComplete();
    if (error && onError) onError(*error);
  });
}

}  // namespace kavela
