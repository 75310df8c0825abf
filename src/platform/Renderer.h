#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/ColorTransform.h"
#include "platform/DirtyRegion.h"
#include "platform/Matrix.h"
#include "platform/ResampledPictures.h"
#include "platform/Surface.h"

typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo cairo_t;
typedef union pixman_image pixman_image_t;

namespace kavela {

class DisplayObject;
class Drawing;
class RasterCache;
struct Raster;

// A pixman image, given back to pixman when its owner goes.
struct PixmanUnref {
  void operator()(pixman_image_t* image) const;
};
using PixmanImage = std::unique_ptr<pixman_image_t, PixmanUnref>;

// Composites the display tree into a frame. It keeps the previous frame's list of drawn
// layers and redraws only the rectangles where something changed. Where nothing is drawn the
// frame shows the background (opaque ARGB).
class Renderer {
 public:
  Renderer(RasterCache& rasters, uint32_t background);
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The frame is width x height device pixels; the stage is drawn at rasters.scale().
  void resize(int width, int height);
  cairo_surface_t* frame() const { return frame_.get(); }
  int width() const { return width_; }
  int height() const { return height_; }

  // Draws what changed since the last call; returns false when nothing changed (and nothing
  // was composited).
  bool render(DisplayObject& root);
  // Forces the next render to redraw everything.
  void invalidate() { full_ = true; }
  // Area composited by the last render, in device pixels (for benchmarks).
  double lastDrawnArea() const { return lastArea_; }
  // The rectangles of the frame the last render changed, in device pixels (each within one it
  // redrew: what a present must show).
  int changedCount() const { return dirty_.count(); }
  const Rect& changedRect(int i) const { return dirty_.reached(i); }
  // At most this many rectangles change per render; more changes merge into them.
  static constexpr int kMaxDirty = DirtyRegion::kMaxRects;

  // Draws `root` at stage scale into a new bitmap of the clip's size: stage point (x, y) lands
  // at (x + translateX - clip.x, y + translateY - clip.y), on a background of `fill` (ARGB).
  // At another `scale` the bitmap is that many times larger, drawn from the vector art.
  static Bitmap capture(DisplayObject& root, RasterCache& rasters, double translateX, double translateY,
                        const Rect& clip, uint32_t fill, double scale = 1.0);

  struct Layer {
    const Drawing* drawing;  // or nullptr for an element's own raster
    const Raster* own;
    uint64_t version;
    Matrix matrix;  // drawing coordinates -> device pixels
    double rasterScale;  // the scale of the raster drawn (a drawing shown small uses a smaller one)
    double alpha;
    ColorTransform ct;
    Rect box;  // device pixels covered
    bool operator==(const Layer& o) const {
      return drawing == o.drawing && own == o.own && version == o.version && matrix == o.matrix && alpha == o.alpha && ct == o.ct;
    }
  };
  // Collects the drawn layers of a tree, back to front. `outlined` rasterises nothing: a
  // drawing's box is the one its art is rendered over, before it is cropped.
  static void collect(DisplayObject& node, const Matrix& parent, double alpha, const ColorTransform& ct,
                      RasterCache& rasters, double scale, std::vector<Layer>& out, bool outlined = false);
  // Composites one layer over `target`, inside the pixel rectangle `area` only; a scaled
  // drawing's picture is taken from `pictures` when it is kept there.
  static void drawLayer(pixman_image_t* target, const Layer& layer, RasterCache& rasters, const Rect& area,
                        ResampledPictures* pictures = nullptr);
  // Part of a raster over part of a frame: the raster's surface starts `rowsAbove` rows into
  // the layer's raster (its origin stays the whole raster's), the target's first row is the
  // frame's row `targetTop`. The pixels are those of the whole raster over the whole frame.
  struct Piece {
    int rowsAbove = 0;
    int targetTop = 0;
  };
  static void drawRaster(pixman_image_t* target, const Layer& layer, const Raster& r, const Rect& area,
                         ResampledPictures* pictures = nullptr, const Piece& piece = Piece{0, 0});

  // Draws `root` as capture() does, a band of at most `bands.rows` rows at a time, each handed to
  // `take` (its pixels, `width` apart; its first row; its rows) before the next is drawn: a
  // picture many times the stage's size costs the memory of a band, and its pixels are
  // capture()'s to the byte. A drawing is rendered in the pieces its sheet renders it in (its
  // whole box, or tiles of a very large one: ArtSheet::tileOf), each kept while the bands cross
  // it, within `bands.keptBytes`; a piece that does not fit is rendered again for each band that
  // needs it. Stops, false, when `take` returns false.
  struct Bands {
    int rows;
    size_t keptBytes;
  };
  using BandSink = std::function<bool(const uint32_t* pixels, int firstRow, int rows)>;
  static bool captureInBands(DisplayObject& root, RasterCache& rasters, double translateX, double translateY,
                             const Rect& clip, uint32_t fill, double scale, const Bands& bands, const BandSink& take);
  // The kept pictures of scaled drawings (for tests and benchmarks).
  const ResampledPictures& pictures() const { return pictures_; }
  // They hold at most this many frames' bytes.
  static constexpr int kPictureFrames = 2;

  // How many layers, from the bottom, the still image holds (for tests and benchmarks).
  size_t stillLayers() const { return stillCount_; }
  // The still part: the bottom layers that have not changed for a few renders, composited
  // once into their own image; a redrawn rectangle starts as a copy of it. A layer taken out
  // of it (it moved again) goes back in only after a longer calm, which doubles each time it
  // is taken out again: an animation that pauses now and then (sparkles resting between
  // bursts, a hint's loop) stays out instead of redrawing the still image at every burst.
  static constexpr int kCalmRenders = 4;
  static constexpr int kCalmAfterOut = 90;  // three seconds of play
  static constexpr int kMostCalmAfterOut = 720;

 private:
  void redrawStill(const Rect& area);
  void redrawStill(const DirtyRegion& region);
  void redraw(const DirtyRegion& region);
  void drawInto(pixman_image_t* target, const Layer& layer, const DirtyRegion& region);
  void settleStill(size_t firstChanged);
  template <typename Changed>
  size_t matchShifted(Changed&& changed);

  RasterCache& rasters_;
  uint32_t background_;
  Surface frame_;
  PixmanImage target_;  // the frame's pixels
  std::vector<uint32_t> stillPixels_;
  PixmanImage still_;
  size_t stillCount_ = 0;  // layers_[0, stillCount_) are in the still image
  size_t windowFirst_ = SIZE_MAX, windowLast_ = 0;  // lowest and highest first change lately
  int windowRenders_ = 0;
  size_t takenOut_ = SIZE_MAX;  // the lowest layer taken out of the still image last
  int calmAfterOut_ = 0;        // renders the layers from takenOut_ up must rest to go back in
  int calmSinceOut_ = 0;        // renders they have rested
  // Whether nothing the last render drew from changed since (then nothing is walked).
  bool unchangedSince(const DisplayObject& root) const;
  void verifyUnchanged(DisplayObject& root);
  int width_ = 0, height_ = 0;
  bool full_ = true;
  // What the last render read: the tree's change epoch after it, and the rest it drew from.
  const DisplayObject* lastRoot_ = nullptr;
  uint64_t seenEpoch_ = 0, seenEverywhere_ = 0;
  double lastScale_ = 0;
  double lastArea_ = 0;
  std::vector<Layer> layers_, previous_;
  DirtyRegion dirty_, stillDirty_;
  ResampledPictures pictures_{0};
};

}  // namespace kavela
