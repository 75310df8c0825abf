#pragma once
#include <cstdint>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/ColorTransform.h"
#include "platform/Matrix.h"

typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo cairo_t;

namespace kavela {

class DisplayObject;
class Drawing;
class RasterCache;
struct Raster;

// Composites the display tree into a frame. It keeps the previous frame's list of drawn
// layers and redraws only the rectangles where something changed.
class Renderer {
 public:
  explicit Renderer(RasterCache& rasters);
  ~Renderer();

  // The frame is width x height device pixels; the stage is drawn at rasters.scale().
  void resize(int width, int height);
  cairo_surface_t* frame() const { return frame_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Draws what changed since the last call; returns false when nothing changed (and nothing
  // was composited).
  bool render(DisplayObject& root);
  // Forces the next render to redraw everything.
  void invalidate() { full_ = true; }
  // Area composited by the last render, in device pixels (for benchmarks).
  double lastDrawnArea() const { return lastArea_; }

  // Draws `root` at stage scale into a new bitmap of the clip's size: stage point (x, y) lands
  // at (x + translateX - clip.x, y + translateY - clip.y), on a background of `fill` (ARGB).
  static Bitmap capture(DisplayObject& root, RasterCache& rasters, double translateX, double translateY,
                        const Rect& clip, uint32_t fill);

  struct Layer {
    const Drawing* drawing;  // or nullptr for an element's own raster
    const Raster* own;
    uint64_t version;
    Matrix matrix;  // drawing coordinates -> device pixels
    double alpha;
    ColorTransform ct;
    Rect box;  // device pixels covered
    bool operator==(const Layer& o) const {
      return drawing == o.drawing && own == o.own && version == o.version && matrix == o.matrix && alpha == o.alpha && ct == o.ct;
    }
  };
  // Collects the drawn layers of a tree, back to front.
  static void collect(DisplayObject& node, const Matrix& parent, double alpha, const ColorTransform& ct,
                      RasterCache& rasters, double scale, std::vector<Layer>& out);
  static void drawLayer(cairo_t* cr, const Layer& layer, RasterCache& rasters, double scale);

 private:
  void addDirty(const Rect& r);
  void redraw(const Rect& area);

  RasterCache& rasters_;
  cairo_surface_t* frame_ = nullptr;
  cairo_t* cr_ = nullptr;
  int width_ = 0, height_ = 0;
  bool full_ = true;
  double lastArea_ = 0;
  std::vector<Layer> layers_, previous_;
  static constexpr int kMaxDirty = 24;
  Rect dirty_[kMaxDirty];
  int dirtyCount_ = 0;
};

}  // namespace kavela
