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

// Every colour field takes part, or two tints of one drawing would share an entry.
bool RasterCache::Key::operator<(const Key& o) const {
  auto t = [](const Key& k) {
    const ColorTransform& c = k.ct;
    return std::tie(k.drawing, k.scale, c.redMultiplier, c.greenMultiplier, c.blueMultiplier, c.alphaMultiplier,
                    c.redOffset, c.greenOffset, c.blueOffset, c.alphaOffset);
  };
  return t(*this) < t(o);
}

RasterCache::RasterCache(size_t leastBudget) : leastBudget_(leastBudget) {}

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
  shownMost_ = shownBytes_ = 0;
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
  return get(d, scale, ct, true);
}

const Raster* RasterCache::get(const Drawing* d, double scale, const ColorTransform& ct, bool drawn) {
  if (hasPrepared_) adoptPrepared();
  Key key{d, scale, ct};
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    lru_.splice(lru_.begin(), lru_, it->second.lru);
    if (drawn && !listingAhead_) countShown(it->second);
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
    const Raster* plain = get(d, scale, ColorTransform{}, drawn);
    if (!plain) return nullptr;
    made = tint(*plain, ct);
  }
  ++madeWhenAsked_;
  lru_.push_front(key);
  used_ += made.bytes();
  bool drawsSomething = bool(made.surface);
  Entry& entry = entries_[key] = Entry{std::move(made), lru_.begin()};
  if (drawn) countShown(entry);
  evict(drawn);
  return drawsSomething ? &entries_[key].raster : nullptr;
}

void RasterCache::countShown(Entry& entry) {
  if (entry.frame == frame_) return;
  entry.frame = frame_;
  frameBytes_ += entry.raster.bytes();
}

void RasterCache::frameDrawn() {
  // Art made ahead joins the cache at once, so what it lets go of goes now and not at the
  // next tap.
  if (hasPrepared_) adoptPrepared();
  if (frameBytes_ > 0) {  // it drew: what it drew from is what the screen shows now
    shownFrame_ = frame_;
    shownBytes_ = frameBytes_;
  }
  if (frameBytes_ > shownMost_) {
    shownMost_ = frameBytes_;
    budget_ = std::max(shownMost_ * kShownTimes, static_cast<size_t>(leastBudget_ * scale_ * scale_));
  }
  frameBytes_ = 0;
  ++frame_;
  evict();  // what the frame no longer draws may go now
}

size_t RasterCache::roomAhead() const { return budget_ > shownBytes_ ? budget_ - shownBytes_ : 0; }

// Least recently used first out, down to the budget. What the frame being drawn has drawn from
// stays (a frame never loses a raster it draws), and so does the newest (the one just asked
// for). Unless a frame is drawing new art (a new screen), what the last frame that drew drew
// from stays too: art made ahead or looked at under the pointer never pushes out the screen.
void RasterCache::evict(bool forAFrame) {
  if (lru_.empty()) return;
  for (auto it = lru_.end(), newest = lru_.begin(); used_ > budget_ && --it != newest;) {
    auto entry = entries_.find(*it);
    uint64_t drawnAt = entry->second.frame;
    if (drawnAt == frame_ || (!forAFrame && drawnAt == shownFrame_ && drawnAt != UINT64_MAX)) continue;
    used_ -= entry->second.raster.bytes();
    entries_.erase(entry);
    it = lru_.erase(it);
  }
}

// The raster a hit-test reads: the drawing at the screen's scale. In a window, while that one
// is not made yet (it is made ahead after the first frame), the one a frame shows of it, at
// another scale or in a colour that keeps its alpha: a look at the pointer never waits for
// librsvg.
const Raster* RasterCache::hitRaster(const Drawing* d) {
  if (!preparingOn_) return get(d, scale_, ColorTransform{}, false);
  if (hasPrepared_) adoptPrepared();
  if (entries_.count(Key{d, scale_, ColorTransform{}})) return get(d, scale_, ColorTransform{}, false);
  for (auto it = entries_.lower_bound(Key{d, -std::numeric_limits<double>::infinity(), ColorTransform{}});
       it != entries_.end() && it->first.drawing == d; ++it) {
    const ColorTransform& ct = it->first.ct;
    if (ct.alphaMultiplier == 1 && ct.alphaOffset == 0) return it->second.raster.surface ? &it->second.raster : nullptr;
  }
  return get(d, scale_, ColorTransform{}, false);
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
