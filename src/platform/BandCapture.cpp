#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/DisplayObject.h"
#include "platform/Drawing.h"
#include "platform/RasterCache.h"
#include "platform/Renderer.h"

namespace kavela {

namespace {
// The rows of a drawing's box that the device rectangle `area` reaches, a row more on each
// side for the bilinear taps of a drawing that is scaled or sits between pixels.
std::pair<int, int> rowsReached(const Renderer::Layer& layer, const ArtSheet::GridBox& box, const Rect& area) {
  Rect local = layer.matrix.inverted().mapRect(area);
  const double rs = layer.rasterScale;
  int from = static_cast<int>(std::floor((local.y - box.originY) * rs)) - 2;
  int to = static_cast<int>(std::ceil((local.bottom() - box.originY) * rs)) + 2;
  from = std::clamp(from, 0, box.h);
  return {from, std::clamp(to, from, box.h)};
}

// The layers of a picture drawn band after band. A drawing small enough is rendered whole
// once and kept until the bands have passed it: the pixels of a whole render, to the byte. A
// larger one is rendered for each band's rows only, into one scratch buffer; a gradient it
// fills across a band's edge may round one level apart from the whole render there, as Cairo
// places a gradient by the middle of the part it fills.
class BandLayers {
 public:
  BandLayers(size_t keptBytes) : keptBudget_(keptBytes) {}

  void draw(pixman_image_t* band, const Renderer::Layer& layer, const Rect& area) {
    const Rect reached = layer.box.intersected(area);
    if (reached.empty()) return;
    const Renderer::Piece atBand{0, static_cast<int>(area.y)};
    if (!layer.drawing) {
      Renderer::drawRaster(band, layer, *layer.own, area, nullptr, atBand);
      return;
    }
    if (const Raster* whole = kept(layer)) {
      Renderer::drawRaster(band, layer, *whole, area, nullptr, atBand);
      return;
    }
    ArtSheet& sheet = layer.drawing->sheet();
    const ArtSheet::GridBox box = sheet.boxOf(layer.drawing->id(), layer.rasterScale);
    auto [from, to] = rowsReached(layer, box, reached);
    if (from >= to) return;
    const size_t need = size_t(box.w) * (to - from);
    if (scratch_.size() < need) std::vector<uint32_t>(need).swap(scratch_);
    Raster piece{sheet.renderRows(layer.drawing->id(), layer.rasterScale, box, from, to, scratch_.data()), box.originX,
                 box.originY, layer.rasterScale};
    if (!layer.ct.isIdentity()) RasterCache::tintInPlace(piece.surface, layer.ct);
    Renderer::drawRaster(band, layer, piece, area, nullptr, {from, atBand.targetTop});
  }

  // The bands have reached row `top`: what lies wholly above it goes.
  void passed(int top) {
    for (auto it = kept_.begin(); it != kept_.end();) {
      if (it->first->box.bottom() <= top) {
        keptBytes_ -= it->second.bytes();
        it = kept_.erase(it);
      } else {
        ++it;
      }
    }
  }

 private:
  // The layer's whole raster, rendered on its first band, or nullptr when it is too large.
  const Raster* kept(const Renderer::Layer& layer) {
    auto it = kept_.find(&layer);
    if (it != kept_.end()) return &it->second;
    ArtSheet& sheet = layer.drawing->sheet();
    const ArtSheet::GridBox box = sheet.boxOf(layer.drawing->id(), layer.rasterScale);
    const size_t bytes = size_t(box.w) * box.h * 4;
    if (keptBytes_ + bytes > keptBudget_) return nullptr;
    Raster whole{sheet.renderRows(layer.drawing->id(), layer.rasterScale, box, 0, box.h), box.originX, box.originY,
                 layer.rasterScale};
    if (!layer.ct.isIdentity()) RasterCache::tintInPlace(whole.surface, layer.ct);
    keptBytes_ += bytes;
    return &kept_.emplace(&layer, std::move(whole)).first->second;
  }

  size_t keptBudget_, keptBytes_ = 0;
  std::map<const Renderer::Layer*, Raster> kept_;
  std::vector<uint32_t> scratch_;
};
}  // namespace

bool Renderer::captureInBands(DisplayObject& root, RasterCache& rasters, double translateX, double translateY,
                              const Rect& clip, uint32_t fill, double scale, const Bands& bands, const BandSink& take) {
  const int w = static_cast<int>(std::lround(clip.width * scale)), h = static_cast<int>(std::lround(clip.height * scale));
  if (w <= 0 || h <= 0) return true;
  const int bandRows = std::clamp(bands.rows, 1, h);
  std::vector<Layer> layers;
  Matrix origin{scale, 0, 0, scale, (translateX - clip.x) * scale, (translateY - clip.y) * scale};
  collect(root, origin * root.localMatrix(), root.alpha, root.colorTransform(), rasters, scale, layers, true);
  BandLayers drawn(bands.keptBytes);
  std::vector<uint32_t> pixels(size_t(w) * bandRows);
  for (int top = 0; top < h; top += bandRows) {
    const int rows = std::min(bandRows, h - top);
    drawn.passed(top);
    std::fill(pixels.begin(), pixels.begin() + ptrdiff_t(w) * rows, fill);
    PixmanImage band(pixman_image_create_bits(PIXMAN_a8r8g8b8, w, rows, pixels.data(), w * 4));
    const Rect area{0, double(top), double(w), double(rows)};
    for (const Layer& layer : layers) drawn.draw(band.get(), layer, area);
    if (!take(pixels.data(), top, rows)) return false;
  }
  return true;
}

}  // namespace kavela
