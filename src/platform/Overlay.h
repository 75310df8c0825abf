#pragma once
#include "platform/SelfDrawn.h"

namespace kavela {

// Something drawn over the stage for the player alone (the focus ring, the keys' help): it
// draws its own pixels, takes no touches and stays out of the pictures the game takes.
class Overlay : public SelfDrawn {
 public:
  // While one lives, overlays draw nothing: a photo of the stage is being taken.
  struct HiddenInPictures {
    HiddenInPictures() {
      ++hidden_;
      markChangedEverywhere();
    }
    ~HiddenInPictures() {
      --hidden_;
      markChangedEverywhere();
    }
    HiddenInPictures(const HiddenInPictures&) = delete;
    HiddenInPictures& operator=(const HiddenInPictures&) = delete;
  };

 protected:
  bool drawsNothing() const override { return hidden_ > 0; }

 private:
  static inline int hidden_ = 0;
};

}  // namespace kavela
