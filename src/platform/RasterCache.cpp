#include "platform/RasterCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <tuple>
#include <utility>

#include <malloc.h>

#include "platform/Drawing.h"

namespace kavela {

bool RasterCache::Key::operator<(const Key& o) const {
  auto t = [](const Key& k) {
    const ColorTransform& c = k.ct;
    return std::tie(k.drawing, k.scale, c.redMultiplier, c.greenMultiplier, c.blueMultiplier, c.alphaMultiplier,
                    c.redOffset, c.greenOffset, c.blueOffset, c.alphaOffset);
  };
  return t(*this) < t(o);
}

RasterCache::RasterCache() = default;

RasterCache::~RasterCache() {
  stopWorkers();
  clear();
}

void RasterCache::stopWorkers() {
  stopWarming_ = true;
  if (warmer_.joinable()) warmer_.join();
  saveUnsaved();
  {
    std::lock_guard lock(prepMutex_);
    stopPreparing_ = true;
    prepQueue_.clear();
  }
  prepWake_.notify_all();
  if (preparer_.joinable()) preparer_.join();
  stopPreparing_ = false;
  adoptPrepared();
}

void RasterCache::saveUnsaved() {
  for (auto& [key, raster] : unsaved_) disk_.save(key, raster.scale, raster);
  unsaved_.clear();
}

void RasterCache::warmDiskCache(std::vector<const Drawing*> drawings, double scale) {
  if (!disk_.enabled()) return;
  auto unsaved = std::exchange(unsaved_, {});
  stopWorkers();
  stopWarming_ = false;
  warmer_ = std::thread([this, drawings = std::move(drawings), scale, unsaved = std::move(unsaved)] {
    lowerThisThreadsPriority();
    for (auto& [key, raster] : unsaved) disk_.save(key, raster.scale, raster);  // even when stopped
    disk_.trim(scale);
    bool rasterised = false;
    for (const Drawing* d : drawings) {
      if (stopWarming_) return;
      if (disk_.has(d, scale)) continue;
      disk_.save(d, scale, rasteriseSvg(d, scale));
      rasterised = true;
    }
    // What the rasterising of a start from an empty cache leaves behind goes back: the
    // sheets it parsed and the heap their renders freed.
    if (rasterised) ArtSheet::letParsesGo();
    giveBackFreedMemory();
  });
}

// The rendering's scratch pixels, freed in the middle of the heap, go back to the system.
void giveBackFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

void RasterCache::setDiskCache(std::string folder) {
  saveUnsaved();
  ArtSheet::keepMeasuresIn(folder);
  disk_ = RasterDiskStore(std::move(folder));
}

void RasterCache::clear() {
  adoptPrepared();
  entries_.clear();
  lru_.clear();
  used_ = 0;
}

void RasterCache::forgetSheets(const std::set<const ArtSheet*>& sheets) {
  adoptPrepared();
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (!sheets.count(&it->first.drawing->sheet())) {
      ++it;
      continue;
    }
    used_ -= it->second.raster.bytes();
    lru_.erase(it->second.lru);
    it = entries_.erase(it);
  }
}

void RasterCache::setScale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  ++generation_;
  budget_ = static_cast<size_t>(kBudgetAtScale1 * scale * scale);
  shownMost_ = 0;
  clear();
}

Raster RasterCache::rasterise(const Drawing* d, double scale) {
  if (std::optional<Raster> kept = disk_.load(d, scale)) return std::move(*kept);
  Raster r = rasteriseSvg(d, scale);
  disk_.save(d, scale, r);
  return r;
}

Raster RasterCache::rasteriseSvg(const Drawing* d, double scale) {
  ArtSheet::Cropped c = d->sheet().renderCropped(d->id(), scale);
  return Raster{std::move(c.surface), c.originX, c.originY, scale};
}

void RasterCache::tintInPlace(Surface& surface, const ColorTransform& ct) {
  for (int y = 0; y < surface.height(); ++y) {
    uint32_t* row = surface.row(y);
    for (int x = 0; x < surface.width(); ++x) row[x] = row[x] ? ct.apply(row[x]) : 0;
  }
  surface.markDirty();
}

Raster RasterCache::tint(const Raster& plain, const ColorTransform& ct) {
  Raster r{Surface(plain.width(), plain.height()), plain.originX, plain.originY, plain.scale};
  for (int y = 0; y < plain.height(); ++y) std::memcpy(r.surface.row(y), plain.surface.row(y), size_t(plain.width()) * 4);
  tintInPlace(r.surface, ct);
  return r;
}

const Raster* RasterCache::get(const Drawing* d, double scale, const ColorTransform& ct) {
  if (hasPrepared_) adoptPrepared();
  Key key{d, scale, ct};
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    lru_.splice(lru_.begin(), lru_, it->second.lru);
    if (!listingAhead_) countShown(it->second);
    return it->second.raster.surface ? &it->second.raster : nullptr;
  }
  if (listing_ || listingAhead_) {
    listed_.push_back({d, scale, listingAhead_ ? ct : ColorTransform{}});
    return nullptr;
  }
  Raster made;
  if (ct.isIdentity()) {
    made = rasterise(d, scale);
  } else {
    const Raster* plain = get(d, scale, ColorTransform{});
    if (!plain) return nullptr;
    made = tint(*plain, ct);
  }
  ++madeWhenAsked_;
  lru_.push_front(key);
  used_ += made.bytes();
  bool drawsSomething = bool(made.surface);
  Entry& entry = entries_[key] = Entry{std::move(made), lru_.begin()};
  countShown(entry);
  evict();
  return drawsSomething ? &entries_[key].raster : nullptr;
}

void RasterCache::countShown(Entry& entry) {
  if (entry.frame == frame_) return;
  entry.frame = frame_;
  frameBytes_ += entry.raster.bytes();
}

void RasterCache::frameDrawn() {
  if (frameBytes_ > shownMost_) {
    shownMost_ = frameBytes_;
    budget_ = std::max(shownMost_ * kShownTimes, kLeastBudget);
    evict();
  }
  frameBytes_ = 0;
  ++frame_;
}

void RasterCache::evict() {
  // Keep the newest few entries whatever the budget, so a frame never evicts what it draws.
  while (used_ > budget_ && lru_.size() > 64) {
    Key victim = lru_.back();
    lru_.pop_back();
    auto it = entries_.find(victim);
    used_ -= it->second.raster.bytes();
    entries_.erase(it);
  }
}

// The raster a hit-test reads: the drawing at the screen's scale. In a window, while that one
// is not made yet (it is made ahead after the first frame), the one a frame shows of it, at
// another scale or in a colour that keeps its alpha: a look at the pointer never waits for
// librsvg.
const Raster* RasterCache::hitRaster(const Drawing* d) {
  if (!preparingOn_) return get(d);
  if (hasPrepared_) adoptPrepared();
  if (entries_.count(Key{d, scale_, ColorTransform{}})) return get(d);
  for (auto it = entries_.lower_bound(Key{d, -std::numeric_limits<double>::infinity(), ColorTransform{}});
       it != entries_.end() && it->first.drawing == d; ++it) {
    const ColorTransform& ct = it->first.ct;
    if (ct.alphaMultiplier == 1 && ct.alphaOffset == 0) return it->second.raster.surface ? &it->second.raster : nullptr;
  }
  return get(d);
}

bool RasterCache::opaqueAt(const Drawing* d, Point local) {
  const Raster* r = hitRaster(d);
  if (!r) return false;
  int px = static_cast<int>(std::floor((local.x - r->originX) * r->scale));
  int py = static_cast<int>(std::floor((local.y - r->originY) * r->scale));
  if (px < 0 || py < 0 || px >= r->width() || py >= r->height()) return false;
  return (r->surface.row(py)[px] >> 24) >= 16;
}

}  // namespace kavela
