#pragma once
#include <cstdint>

#include "platform/DisplayObject.h"
#include "platform/Raster.h"

typedef struct _cairo cairo_t;

namespace kavela {

// An element that draws its own pixels with the engine's vector drawing (Cairo), once per
// look and scale: the focus ring, the keys' help, the pieces of the panel beside the stage.
class SelfDrawn : public DisplayObject {
 public:
  const Raster* ownRaster(double scale) override;
  uint64_t ownRasterVersion() const override { return version_; }
  Rect localBounds() const override { return box(); }

 protected:
  // The box it draws in (local units), and its drawing there.
  virtual Rect box() const = 0;
  virtual void draw(cairo_t* cr) const = 0;
  // Whether it draws nothing at the moment (its raster is then not made).
  virtual bool drawsNothing() const { return false; }
  // The look changed: drawn again the next time it shows.
  void redraw() {
    ++version_;
    markChanged();
  }

 private:
  Raster raster_;
  uint64_t version_ = 1, drawn_ = 0;
};

}  // namespace kavela
