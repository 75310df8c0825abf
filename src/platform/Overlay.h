#pragma once
#include <cstdint>

#include "platform/DisplayObject.h"
#include "platform/Raster.h"

typedef struct _cairo cairo_t;

namespace kavela {

// Something drawn over the stage for the player alone (the focus ring, the keys' help): it
// draws its own pixels, takes no touches and stays out of the pictures the game takes.
class Overlay : public DisplayObject {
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

  const Raster* ownRaster(double scale) override;
  uint64_t ownRasterVersion() const override { return version_; }
  Rect localBounds() const override { return box(); }

 protected:
  // The box it draws in (local units), and its drawing there.
  virtual Rect box() const = 0;
  virtual void draw(cairo_t* cr) const = 0;
  // The look changed: drawn again the next time it shows.
  void redraw() {
    ++version_;
    markChanged();
  }

 private:
  static inline int hidden_ = 0;
  Raster raster_;
  uint64_t version_ = 1, drawn_ = 0;
};

}  // namespace kavela
