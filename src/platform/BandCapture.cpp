#include <cairo.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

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

// The layers of a picture drawn band after band. A drawing is rendered in the pieces its sheet
// renders it in (ArtSheet::tileOf: its whole box, or tiles of a very large one), each on a
// surface of its own, so every pixel is the whole render's to the byte. A piece is kept while
// the bands cross it, within a budget of bytes; one that does not fit is rendered again for
// each band that needs it.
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
    ArtSheet& sheet = layer.drawing->sheet();
    const ArtSheet::GridBox box = sheet.boxOf(layer.drawing->id(), layer.rasterScale);
    auto [from, to] = rowsReached(layer, box, reached);
    if (from >= to) return;
    letGoAbove(layer, from);
    const Tile& first = tile(layer, box, from);
    if (first.bottom >= to) {
      Renderer::drawRaster(band, layer, first.raster, area, nullptr, {first.top, atBand.targetTop});
      return;
    }
    // The rows reach into further tiles: they are put together in one piece, so that a scaled
    // drawing's taps across a tile's edge find its neighbour's pixels.
    const size_t need = size_t(box.w) * (to - from);
    if (together_.size() < need) std::vector<uint32_t>(need).swap(together_);
    for (int row = from; row < to;) {
      const Tile& t = row == from ? first : tile(layer, box, row);
      const int last = std::min(t.bottom, to);
      for (int r = row; r < last; ++r)
        std::copy(t.raster.surface.row(r - t.top), t.raster.surface.row(r - t.top) + box.w,
                  together_.data() + size_t(r - from) * box.w);
      row = last;
    }
    Raster piece{Surface::adopt(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(together_.data()),
                                                                    CAIRO_FORMAT_ARGB32, box.w, to - from, box.w * 4)),
                 box.originX, box.originY, layer.rasterScale};
    Renderer::drawRaster(band, layer, piece, area, nullptr, {from, atBand.targetTop});
  }

  // The bands have reached row `top`: what lies wholly above it goes.
  void passed(int top) {
    for (auto it = kept_.begin(); it != kept_.end();) {
      if (it->first->box.bottom() <= top) {
        for (const Tile& t : it->second) keptBytes_ -= t.raster.surface.bytes();
        it = kept_.erase(it);
      } else {
        ++it;
      }
    }
  }

 private:
  struct Tile {
    int top, bottom;  // rows of the drawing's box
    Raster raster;
  };

  // The tile of the layer's drawing holding the row `row` of its box: kept, else rendered (and
  // kept when it fits, else in the spare tile, good until the next call).
  const Tile& tile(const Renderer::Layer& layer, const ArtSheet::GridBox& box, int row) {
    std::vector<Tile>& kept = kept_[&layer];
    for (const Tile& t : kept)
      if (t.top <= row && row < t.bottom) return t;
    ArtSheet& sheet = layer.drawing->sheet();
    auto [top, bottom] = sheet.tileOf(box, layer.rasterScale, row);
    const size_t bytes = size_t(box.w) * (bottom - top) * 4;
    const bool keep = keptBytes_ + bytes <= keptBudget_;
    uint32_t* pixels = nullptr;
    if (!keep) {
      if (spare_.size() < bytes / 4) std::vector<uint32_t>(bytes / 4).swap(spare_);
      pixels = spare_.data();
    }
    Tile made{top, bottom,
              Raster{sheet.renderRows(layer.drawing->id(), layer.rasterScale, box, top, bottom, pixels), box.originX,
                     box.originY, layer.rasterScale}};
    if (!layer.ct.isIdentity()) RasterCache::tintInPlace(made.raster.surface, layer.ct);
    if (!keep) return spareTile_ = std::move(made);
    keptBytes_ += bytes;
    return kept.emplace_back(std::move(made));
  }

  // The layer's kept tiles that end above its row `row` are passed.
  void letGoAbove(const Renderer::Layer& layer, int row) {
    auto it = kept_.find(&layer);
    if (it == kept_.end()) return;
    std::erase_if(it->second, [&](const Tile& t) {
      if (t.bottom > row) return false;
      keptBytes_ -= t.raster.surface.bytes();
      return true;
    });
  }

  size_t keptBudget_, keptBytes_ = 0;
  std::map<const Renderer::Layer*, std::vector<Tile>> kept_;
  std::vector<uint32_t> spare_, together_;
  Tile spareTile_{0, 0, {}};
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
