#include "platform/Renderer.h"

#include <cairo.h>

#include <cmath>

#include "platform/DisplayObject.h"
#include "platform/Drawing.h"
#include "platform/RasterCache.h"

namespace kavela {

namespace {
constexpr double kBackground[3] = {1.0, 0.94, 0.96};

Rect pixelBox(const Rect& r) {
  double l = std::floor(r.x), t = std::floor(r.y);
  return {l, t, std::ceil(r.right()) - l, std::ceil(r.bottom()) - t};
}

bool nearInteger(double v) { return std::fabs(v - std::round(v)) < 0.02; }
}  // namespace

Renderer::Renderer(RasterCache& rasters) : rasters_(rasters) {
  layers_.reserve(512);
  previous_.reserve(512);
}

Renderer::~Renderer() {
  if (cr_) cairo_destroy(cr_);
  if (frame_) cairo_surface_destroy(frame_);
}

void Renderer::resize(int width, int height) {
  if (width == width_ && height == height_ && frame_) return;
  if (cr_) cairo_destroy(cr_);
  if (frame_) cairo_surface_destroy(frame_);
  width_ = width;
  height_ = height;
  frame_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cr_ = cairo_create(frame_);
  full_ = true;
}

void Renderer::collect(DisplayObject& node, const Matrix& parent, double alpha, const ColorTransform& ct,
                       RasterCache& rasters, double scale, std::vector<Layer>& out) {
  for (auto& child : node.children()) {
    DisplayObject& c = *child;
    if (!c.shown() || c.alpha <= 0) continue;
    Matrix m = parent * c.localMatrix();
    double a = alpha * c.alpha;
    ColorTransform t = c.colorTransform().isIdentity() ? ct : c.colorTransform().then(ct);
    if (const Drawing* d = c.drawing()) {
      const Raster* r = rasters.get(d, scale, t);
      if (r) {
        Rect local{r->originX, r->originY, r->width / scale, r->height / scale};
        out.push_back({d, nullptr, 0, m, a, t, pixelBox(m.mapRect(local))});
      }
    } else if (const Raster* r = c.ownRaster(scale)) {
      Rect local{r->originX, r->originY, r->width / scale, r->height / scale};
      out.push_back({nullptr, r, c.ownRasterVersion(), m, a, t, pixelBox(m.mapRect(local))});
    }
    if (!c.children().empty()) collect(c, m, a, t, rasters, scale, out);
  }
}

void Renderer::drawLayer(cairo_t* cr, const Layer& layer, RasterCache& rasters, double scale) {
  const Raster* r = layer.drawing ? rasters.get(layer.drawing, scale, layer.ct) : layer.own;
  if (!r) return;
  const Matrix& m = layer.matrix;
  cairo_save(cr);
  double ox = m.tx + m.a * r->originX + m.c * r->originY;
  double oy = m.ty + m.b * r->originX + m.d * r->originY;
  bool plain = std::fabs(m.a - scale) < 1e-9 && std::fabs(m.d - scale) < 1e-9 && m.b == 0 && m.c == 0;
  if (plain && nearInteger(ox) && nearInteger(oy)) {
    // A resting layer: a straight copy at whole pixels.
    cairo_set_source_surface(cr, r->surface, std::round(ox), std::round(oy));
  } else {
    cairo_matrix_t cm{m.a / scale, m.b / scale, m.c / scale, m.d / scale, ox, oy};
    cairo_transform(cr, &cm);
    cairo_set_source_surface(cr, r->surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  }
  if (layer.alpha >= 1)
    cairo_paint(cr);
  else
    cairo_paint_with_alpha(cr, layer.alpha);
  cairo_restore(cr);
}

void Renderer::addDirty(const Rect& r) {
  Rect box = r.intersected({0, 0, double(width_), double(height_)});
  if (box.empty()) return;
  for (int i = 0; i < dirtyCount_; ++i)
    if (dirty_[i].intersects(box)) {
      dirty_[i] = dirty_[i].united(box);
      return;
    }
  if (dirtyCount_ == kMaxDirty) {
    for (int i = 1; i < dirtyCount_; ++i) dirty_[0] = dirty_[0].united(dirty_[i]);
    dirtyCount_ = 1;
    dirty_[0] = dirty_[0].united(box);
    return;
  }
  dirty_[dirtyCount_++] = box;
}

void Renderer::redraw(const Rect& area) {
  cairo_save(cr_);
  cairo_rectangle(cr_, area.x, area.y, area.width, area.height);
  cairo_clip(cr_);
  cairo_set_source_rgb(cr_, kBackground[0], kBackground[1], kBackground[2]);
  cairo_paint(cr_);
  double scale = rasters_.scale();
  for (const Layer& layer : layers_)
    if (layer.box.intersects(area)) drawLayer(cr_, layer, rasters_, scale);
  cairo_restore(cr_);
  lastArea_ += area.width * area.height;
}

bool Renderer::render(DisplayObject& root) {
  double scale = rasters_.scale();
  layers_.clear();
  collect(root, Matrix{scale, 0, 0, scale, 0, 0}, 1, ColorTransform{}, rasters_, scale, layers_);
  dirtyCount_ = 0;
  lastArea_ = 0;
  if (full_) {
    addDirty({0, 0, double(width_), double(height_)});
    full_ = false;
  } else {
    size_t common = std::min(layers_.size(), previous_.size());
    for (size_t i = 0; i < common; ++i)
      if (!(layers_[i] == previous_[i])) {
        addDirty(previous_[i].box);
        addDirty(layers_[i].box);
      }
    for (size_t i = common; i < previous_.size(); ++i) addDirty(previous_[i].box);
    for (size_t i = common; i < layers_.size(); ++i) addDirty(layers_[i].box);
  }
  // Merging may leave overlapping boxes; merge once more so no pixel is drawn twice.
  for (int i = 0; i < dirtyCount_; ++i)
    for (int j = i + 1; j < dirtyCount_; ++j)
      if (dirty_[i].intersects(dirty_[j])) {
        dirty_[i] = dirty_[i].united(dirty_[j]);
        dirty_[j--] = dirty_[--dirtyCount_];
      }
  for (int i = 0; i < dirtyCount_; ++i) redraw(dirty_[i]);
  if (dirtyCount_ > 0) cairo_surface_flush(frame_);
  layers_.swap(previous_);
  return dirtyCount_ > 0;
}

Bitmap Renderer::capture(DisplayObject& root, RasterCache& rasters, double translateX, double translateY,
                         const Rect& clip, uint32_t fill) {
  int w = static_cast<int>(clip.width), h = static_cast<int>(clip.height);
  Bitmap out(w, h, fill);
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(out.pixels.data()), CAIRO_FORMAT_ARGB32, w, h, w * 4);
  cairo_t* cr = cairo_create(surface);
  std::vector<Layer> layers;
  Matrix origin{1, 0, 0, 1, translateX - clip.x, translateY - clip.y};
  collect(root, origin * root.localMatrix(), root.alpha, root.colorTransform(), rasters, 1.0, layers);
  if (const Drawing* d = root.drawing()) (void)d;
  for (const Layer& layer : layers) drawLayer(cr, layer, rasters, 1.0);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return out;
}

}  // namespace kavela
