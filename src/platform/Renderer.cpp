#include "platform/Renderer.h"

#include <cairo.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/DisplayObject.h"
#include "platform/Drawing.h"
#include "platform/RasterCache.h"
#include "platform/TurnedDraw.h"
#include "platform/Verify.h"

namespace kavela {

// Layers are composited with pixman, Cairo's pixel engine, directly: it needs no graphics
// state and allocates nothing per draw once each raster has its pixman image.
namespace {
Rect pixelBox(const Rect& r) {
  double l = std::floor(r.x), t = std::floor(r.y);
  return {l, t, std::ceil(r.right()) - l, std::ceil(r.bottom()) - t};
}

bool nearInteger(double v) { return std::fabs(v - std::round(v)) < 0.02; }

// A drawing shown much smaller than the display scale is rasterised at a power-of-two fraction
// of it, so that no draw shrinks a raster to less than half: bilinear filtering stays clean.
double rasterScaleFor(const Matrix& m, double scale) {
  double shown = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)) / scale;
  double f = 1;
  while (f > 1.0 / 64 && shown <= f / 2) f /= 2;
  return scale * f;
}

// The pixman images of a raster, made once and kept with the raster's surface: one drawn as it
// is, and one drawn through a transform (pixman frees an image's transform when it is taken
// off, and allocates it anew when one is set again: the two keep a layer that rests and one
// that moves from allocating at every frame).
struct SourceImage {
  pixman_image_t* image;
  uint64_t id;  // never reused: resampled pictures of this raster are known by it
  pixman_image_t* transformed = nullptr;  // made at the first transformed draw
};
uint64_t lastSourceId = 0;
cairo_user_data_key_t sourceKey;

SourceImage& sourceFor(const Raster& r) {
  cairo_surface_t* surface = r.surface.get();
  if (auto* s = static_cast<SourceImage*>(cairo_surface_get_user_data(surface, &sourceKey))) return *s;
  auto* s = new SourceImage{
      pixman_image_create_bits(PIXMAN_a8r8g8b8, r.width(), r.height(), r.surface.row(0), r.surface.stride()), ++lastSourceId};
  pixman_image_set_filter(s->image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
  cairo_surface_set_user_data(surface, &sourceKey, s, [](void* p) {
    auto* s = static_cast<SourceImage*>(p);
    pixman_image_unref(s->image);
    if (s->transformed) pixman_image_unref(s->transformed);
    delete s;
  });
  return *s;
}

pixman_image_t* transformedImage(SourceImage& s, const Raster& r) {
  if (!s.transformed) {
    s.transformed = pixman_image_create_bits(PIXMAN_a8r8g8b8, r.width(), r.height(), r.surface.row(0), r.surface.stride());
    pixman_image_set_filter(s.transformed, PIXMAN_FILTER_BILINEAR, nullptr, 0);
  }
  return s.transformed;
}

// A mask of uniform coverage for a layer's alpha, one per 8-bit level, made on first use.
int alphaLevel(double alpha) { return static_cast<int>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)); }

pixman_image_t* alphaMask(double alpha) {
  static pixman_image_t* masks[256] = {};
  int level = alphaLevel(alpha);
  if (!masks[level]) {
    uint16_t a = static_cast<uint16_t>(level * 257);
    pixman_color_t c{a, a, a, a};
    masks[level] = pixman_image_create_solid_fill(&c);
  }
  return masks[level];
}
}  // namespace

Renderer::Renderer(RasterCache& rasters, uint32_t background) : rasters_(rasters), background_(background) {
  layers_.reserve(512);
  previous_.reserve(512);
}

void PixmanUnref::operator()(pixman_image_t* image) const { pixman_image_unref(image); }

void Renderer::resize(int width, int height) {
  if (width == width_ && height == height_ && frame_) return;
  still_.reset();
  target_.reset();
  width_ = width;
  height_ = height;
  frame_ = Surface(width, height);
  // Its pages written once now: drawn over first, each would be mapped twice (read as zeros,
  // then written), and the second stops every thread of the game.
  std::memset(frame_.row(0), 0, size_t(frame_.stride()) * height);
  target_.reset(pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, frame_.row(0), frame_.stride()));
  stillPixels_.assign(size_t(width) * height, background_);
  still_.reset(pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, stillPixels_.data(), width * 4));
  dirty_.resize(width, height);
  stillDirty_.resize(width, height);
  pictures_.setBudget(kPictureFrames * frame_.bytes());
  full_ = true;
}

void Renderer::collect(DisplayObject& node, const Matrix& parent, double alpha, const ColorTransform& ct,
                       RasterCache& rasters, double scale, std::vector<Layer>& out, bool outlined) {
  for (auto& child : node.children()) {
    DisplayObject& c = *child;
    if (!c.shown() || c.alpha <= 0) continue;
    Matrix m = parent * c.localMatrix();
    if (m.a * m.d - m.b * m.c == 0) continue;  // squashed flat: nothing of it shows
    double a = alpha * c.alpha;
    ColorTransform t = c.colorTransform().isIdentity() ? ct : c.colorTransform().then(ct);
    if (const Drawing* d = c.drawing()) {
      double rs = rasterScaleFor(m, scale);
      if (outlined) {
        ArtSheet::GridBox g = d->sheet().boxOf(d->id(), rs);
        Rect local{g.originX, g.originY, g.w / rs, g.h / rs};
        if (!g.empty()) out.push_back({d, nullptr, 0, m, rs, a, t, pixelBox(m.mapRect(local))});
      } else if (const Raster* r = rasters.get(d, rs, t)) {
        Rect local{r->originX, r->originY, r->width() / rs, r->height() / rs};
        out.push_back({d, nullptr, 0, m, rs, a, t, pixelBox(m.mapRect(local))});
      }
    } else if (const Raster* r = c.ownRaster(scale)) {
      Rect local{r->originX, r->originY, r->width() / scale, r->height() / scale};
      out.push_back({nullptr, r, c.ownRasterVersion(), m, scale, a, t, pixelBox(m.mapRect(local))});
    }
    if (!c.children().empty()) collect(c, m, a, t, rasters, scale, out, outlined);
  }
}

void Renderer::drawLayer(pixman_image_t* target, const Layer& layer, RasterCache& rasters, const Rect& area,
                         ResampledPictures* pictures) {
  const Raster* r = layer.drawing ? rasters.get(layer.drawing, layer.rasterScale, layer.ct) : layer.own;
  if (r) drawRaster(target, layer, *r, area, pictures);
}

void Renderer::drawRaster(pixman_image_t* target, const Layer& layer, const Raster& r, const Rect& area,
                          ResampledPictures* pictures, const Piece& piece) {
  if (!r.surface) return;
  Rect box = layer.box.intersected(area);
  if (box.empty()) return;
  int bx = static_cast<int>(box.x), by = static_cast<int>(box.y);
  int bw = static_cast<int>(box.width), bh = static_cast<int>(box.height);
  // Where the target's rows stand in the frame.
  const int ty = by - piece.targetTop;
  SourceImage& src = sourceFor(r);
  pixman_image_t* mask = layer.alpha >= 1 ? nullptr : alphaMask(layer.alpha);
  const Matrix& m = layer.matrix;
  double rs = layer.rasterScale;
  // Where the raster's top-left pixel lands, in device pixels.
  double ox = m.tx + m.a * r.originX + m.c * r.originY;
  double oy = m.ty + m.b * r.originX + m.d * r.originY;
  bool plain = std::fabs(m.a - rs) < 1e-9 && std::fabs(m.d - rs) < 1e-9 && m.b == 0 && m.c == 0;
  if (plain && nearInteger(ox) && nearInteger(oy)) {
    // A resting layer: a straight copy at whole pixels.
    int dx = static_cast<int>(std::lround(ox)), dy = static_cast<int>(std::lround(oy)) + piece.rowsAbove;
    pixman_image_composite32(PIXMAN_OP_OVER, src.image, mask, target, bx - dx, by - dy, 0, 0, bx, ty, bw, bh);
    return;
  }
  // Device pixels back to raster pixels.
  pixman_f_transform toDevice{{{m.a / rs, m.c / rs, ox}, {m.b / rs, m.d / rs, oy}, {0, 0, 1}}};
  pixman_f_transform toRaster;
  if (!pixman_f_transform_invert(&toRaster, &toDevice)) return;
  pixman_transform t;
  if (!pixman_transform_from_pixman_f_transform(&t, &toRaster)) return;
  t.matrix[1][2] -= piece.rowsAbove * pixman_fixed_1;  // whole rows: the same sampling as the whole raster's
  if (m.b != 0 || m.c != 0) {
    // Turned or slanted (falling pieces): a walk of the raster's own reach, same pixels.
    drawTurned(target, src.image, t, layer.alpha >= 1 ? 255 : alphaLevel(layer.alpha), bx, by, bw, bh, piece.targetTop);
    return;
  }
  if (pictures && layer.drawing) {
    // A scaled drawing: its picture over its whole box in the frame, kept when the same
    // matrix comes back (a looping motion), is laid over as it is.
    Rect frame{0, 0, double(pixman_image_get_width(target)), double(pixman_image_get_height(target))};
    Rect whole = layer.box.intersected(frame);
    int px = static_cast<int>(whole.x), py = static_cast<int>(whole.y);
    if (pixman_image_t* picture = pictures->get(src.id, transformedImage(src, r), t, px, py,
                                                static_cast<int>(whole.width), static_cast<int>(whole.height))) {
      pixman_image_composite32(PIXMAN_OP_OVER, picture, mask, target, bx - px, by - py, 0, 0, bx, by, bw, bh);
      return;
    }
  }
  pixman_image_t* transformed = transformedImage(src, r);
  pixman_image_set_transform(transformed, &t);  // never the identity: that is the straight copy
  pixman_image_composite32(PIXMAN_OP_OVER, transformed, mask, target, bx, by, 0, 0, bx, ty, bw, bh);
}

void Renderer::redrawStill(const Rect& area) {
  pixman_fill(stillPixels_.data(), width_, 32, static_cast<int>(area.x), static_cast<int>(area.y),
              static_cast<int>(area.width), static_cast<int>(area.height), background_);
  for (size_t i = 0; i < stillCount_; ++i)
    if (layers_[i].box.intersects(area)) drawLayer(still_.get(), layers_[i], rasters_, area, &pictures_);
}

// A layer over the part of `region` it meets: in one draw when the region holds all of it (a
// layer that moved always does), else a draw per rectangle it meets.
void Renderer::drawInto(pixman_image_t* target, const Layer& layer, const DirtyRegion& region) {
  if (region.covers(layer.box)) {
    drawLayer(target, layer, rasters_, layer.box.intersected({0, 0, double(width_), double(height_)}), &pictures_);
    return;
  }
  region.forEachMeeting(layer.box, [&](const Rect& r) { drawLayer(target, layer, rasters_, r, &pictures_); });
}

// The changed rectangles of the still image: the background, then each still layer over the
// rectangles it meets.
void Renderer::redrawStill(const DirtyRegion& region) {
  for (const Rect& r : region)
    pixman_fill(stillPixels_.data(), width_, 32, static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                static_cast<int>(r.height), background_);
  for (size_t i = 0; i < stillCount_; ++i) drawInto(still_.get(), layers_[i], region);
}

// The changed rectangles of the frame: a copy of the still image, then each layer above it
// over the rectangles it meets, so a layer costs what it covers of the change.
void Renderer::redraw(const DirtyRegion& region) {
  for (const Rect& r : region) {
    // Row by row: a rectangle is often a few tiles, where a pixman call costs more than the copy.
    int x = static_cast<int>(r.x), y = static_cast<int>(r.y), w = static_cast<int>(r.width);
    for (int row = y; row < y + static_cast<int>(r.height); ++row)
      std::memcpy(frame_.row(row) + x, stillPixels_.data() + size_t(row) * width_ + x, size_t(w) * 4);
    lastArea_ += r.width * r.height;
  }
  for (size_t i = stillCount_; i < layers_.size(); ++i) drawInto(target_.get(), layers_[i], region);
}

void Renderer::settleStill(size_t firstChanged) {
  if (takenOut_ != SIZE_MAX) calmSinceOut_ = firstChanged <= takenOut_ ? 0 : calmSinceOut_ + 1;
  windowFirst_ = std::min(windowFirst_, firstChanged);
  windowLast_ = std::max(windowLast_, firstChanged);
  if (++windowRenders_ < kCalmRenders) return;
  Rect all{0, 0, double(width_), double(height_)};
  size_t calmUpTo = windowFirst_;
  if (calmUpTo > takenOut_ && calmSinceOut_ < calmAfterOut_) calmUpTo = takenOut_;
  if (calmUpTo > stillCount_) {
    // The layers above the still part have rested for a while: add them to it.
    for (size_t i = stillCount_; i < calmUpTo; ++i) drawLayer(still_.get(), layers_[i], rasters_, all, &pictures_);
    stillCount_ = calmUpTo;
  } else if (windowLast_ < stillCount_) {
    // A layer of the still part changed on every render: take it and all above it out.
    calmAfterOut_ = windowFirst_ == takenOut_ ? std::min(2 * calmAfterOut_, kMostCalmAfterOut) : kCalmAfterOut;
    takenOut_ = windowFirst_;
    calmSinceOut_ = 0;
    stillCount_ = windowFirst_;
    redrawStill(all);
  }
  windowFirst_ = SIZE_MAX;
  windowLast_ = 0;
  windowRenders_ = 0;
}

// A layer came or went (an item with no drawing, a panel): the two lists are matched in order,
// a layer equal to one a few places further on in the other list being the same layer shifted.
// Only the layers without a partner, and those changed in place, are redrawn, so an item worn
// under a menu whose finger hint moves does not redraw the menu. Returns where the still part
// ends in the new list: the same old layers stay in it, and what came or went inside it is
// redrawn there.
template <typename Changed>
size_t Renderer::matchShifted(Changed&& changed) {
  const size_t n = layers_.size(), m = previous_.size();
  const size_t reach = (n > m ? n - m : m - n) + 16;
  size_t i = 0, j = 0, still = stillCount_;
  bool stillFound = false;
  auto passing = [&] {
    if (!stillFound && j >= stillCount_) {
      still = i;
      stillFound = true;
    }
  };
  while (i < n && j < m) {
    passing();
    if (layers_[i] == previous_[j]) {
      ++i, ++j;
      continue;
    }
    size_t came = 0, went = 0;
    for (size_t k = 1; k <= reach && !came && !went; ++k) {
      if (i + k < n && layers_[i + k] == previous_[j]) came = k;
      else if (j + k < m && layers_[i] == previous_[j + k]) went = k;
    }
    if (came) {
      for (; came > 0; --came, ++i) changed(i, layers_[i].box, j < stillCount_);
    } else if (went) {
      for (; went > 0; --went, ++j) changed(i, previous_[j].box, j < stillCount_);
    } else {
      changed(i, previous_[j].box, j < stillCount_);
      changed(i, layers_[i].box, j < stillCount_);
      ++i, ++j;
    }
  }
  for (; j < m; ++j) changed(i, previous_[j].box, j < stillCount_);
  passing();
  for (; i < n; ++i) changed(i, layers_[i].box, false);
  return still;
}

bool Renderer::unchangedSince(const DisplayObject& root) const {
  return !full_ && &root == lastRoot_ && rasters_.scale() == lastScale_ && root.subtreeChangedAt() < seenEpoch_ &&
         DisplayObject::everywhereChanges() == seenEverywhere_;
}

// Debug builds prove the shortcut: the tree walked afresh draws what the last render drew.
void Renderer::verifyUnchanged(DisplayObject& root) {
  double scale = rasters_.scale();
  std::vector<Layer> now;
  collect(root, Matrix{scale, 0, 0, scale, 0, 0}, 1, ColorTransform{}, rasters_, scale, now);
  KAVELA_VERIFY(now == previous_, "an element changed how it draws without marking the change: the frame would be wrong");
}

bool Renderer::render(DisplayObject& root) {
  if (unchangedSince(root)) {
#ifndef NDEBUG
    verifyUnchanged(root);
#endif
    // Nothing to walk or draw; the still part settles as after any render.
    dirty_.clear();
    lastArea_ = 0;
    layers_.swap(previous_);
    settleStill(layers_.size());
    layers_.swap(previous_);
    return false;
  }
  double scale = rasters_.scale();
  lastRoot_ = &root;
  lastScale_ = scale;
  seenEverywhere_ = DisplayObject::everywhereChanges();
  layers_.clear();
  collect(root, Matrix{scale, 0, 0, scale, 0, 0}, 1, ColorTransform{}, rasters_, scale, layers_);
  dirty_.clear();
  stillDirty_.clear();
  lastArea_ = 0;
  const Rect all{0, 0, double(width_), double(height_)};
  size_t firstChanged = layers_.size();
  auto changed = [&](size_t i, const Rect& box, bool inStill) {
    firstChanged = std::min(firstChanged, i);
    dirty_.add(box, all);
    if (inStill) stillDirty_.add(box, all);
  };
  if (full_) {
    full_ = false;
    stillCount_ = 0;
    takenOut_ = SIZE_MAX;
    std::fill(stillPixels_.begin(), stillPixels_.end(), background_);
    firstChanged = 0;
    dirty_.add(all, all);
  } else if (layers_.size() == previous_.size()) {
    for (size_t i = 0; i < layers_.size(); ++i)
      if (!(layers_[i] == previous_[i])) {
        changed(i, previous_[i].box, i < stillCount_);
        changed(i, layers_[i].box, i < stillCount_);
      }
  } else {
    stillCount_ = matchShifted(changed);
  }
  stillCount_ = std::min(stillCount_, layers_.size());
  dirty_.merge();
  stillDirty_.merge();
  redrawStill(stillDirty_);
  redraw(dirty_);
  settleStill(firstChanged);
  pictures_.endRender();
  if (!dirty_.empty()) frame_.markDirty();
  layers_.swap(previous_);
  seenEpoch_ = DisplayObject::newChangeEpoch();  // what changes from now on is stamped later
  return !dirty_.empty();
}

Bitmap Renderer::capture(DisplayObject& root, RasterCache& rasters, double translateX, double translateY,
                         const Rect& clip, uint32_t fill, double scale) {
  int w = static_cast<int>(std::lround(clip.width * scale)), h = static_cast<int>(std::lround(clip.height * scale));
  Bitmap out(w, h, fill);
  if (w <= 0 || h <= 0) return out;
  PixmanImage target(pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, out.pixels.data(), w * 4));
  std::vector<Layer> layers;
  Matrix origin{scale, 0, 0, scale, (translateX - clip.x) * scale, (translateY - clip.y) * scale};
  collect(root, origin * root.localMatrix(), root.alpha, root.colorTransform(), rasters, scale, layers);
  for (const Layer& layer : layers) drawLayer(target.get(), layer, rasters, {0, 0, double(w), double(h)});
  return out;
}

}  // namespace kavela
