// The raster cache's preparing worker: drawings the game will show soon, rasterised (or read
// from the disk cache) and tinted off the main thread, and handed to the cache for the frame
// that first shows them.
#include <algorithm>
#include <chrono>
#include <utility>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/Drawing.h"
#include "platform/RasterCache.h"

namespace kavela {

void RasterCache::prepare(const std::vector<Wanted>& wanted) { prepare(wanted, scale_); }

void RasterCache::prepare(const std::vector<Wanted>& wanted, double scale) {
  if (!preparingOn_ || wanted.empty()) return;
  std::vector<Key> keys;
  for (const Wanted& w : wanted) {
    Key key{w.drawing, scale, w.ct, generation_};
    if (!entries_.count(key)) keys.push_back(key);
  }
  queue(keys);
}

void RasterCache::prepareListed(const std::function<void()>& listing) {
  if (!preparingOn_) return;
  std::vector<Key> keys;
  for (Key k : listWhile(listingAhead_, listing)) {
    k.generation = generation_;
    if (std::none_of(keys.begin(), keys.end(), [&](const Key& q) { return !(q < k) && !(k < q); })) keys.push_back(k);
  }
  // A drawing's tints next to one another: the worker reads it once for all of them.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
    return a.drawing != b.drawing ? a.drawing < b.drawing : a.scale < b.scale;
  });
  queue(keys);
}

std::vector<RasterCache::Key> RasterCache::listWhile(bool& flag, const std::function<void()>& listing) {
  if (hasPrepared_) adoptPrepared();
  listed_.clear();
  flag = true;
  try {
    listing();
  } catch (...) {
    flag = false;
    throw;
  }
  flag = false;
  return std::exchange(listed_, {});
}

void RasterCache::queue(const std::vector<Key>& keys) {
  if (keys.empty()) return;
  {
    std::lock_guard lock(prepMutex_);
    prepQueue_.insert(prepQueue_.begin(), keys.begin(), keys.end());
    roomAhead_ = roomAhead();
    madeAhead_ = 0;
    if (!preparer_.joinable()) preparer_ = std::thread([this] { prepareLoop(); });
  }
  prepWake_.notify_all();
}

void RasterCache::prepare(const std::vector<const Drawing*>& drawings) {
  std::vector<Wanted> wanted;
  for (const Drawing* d : drawings) wanted.push_back({d, ColorTransform{}});
  prepare(wanted);
}

bool RasterCache::preparing() {
  std::lock_guard lock(prepMutex_);
  return prepBusy_ || !prepQueue_.empty();
}

bool RasterCache::holds(const Drawing* d, const ColorTransform& ct) {
  adoptPrepared();
  return entries_.count(Key{d, scale_, ct}) > 0;
}

// The worker yields to the main thread: on a busy machine, waking it must not cost a frame.
void lowerThisThreadsPriority() {
#ifdef __linux__
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
#endif
}

namespace {
constexpr std::chrono::seconds kParsesKeptFor{2};
}

bool RasterCache::outOfRoom() {
  std::lock_guard lock(prepMutex_);
  return madeAhead_ >= roomAhead_;
}

void RasterCache::prepareLoop() {
  lowerThisThreadsPriority();
  Raster plain;
  const Drawing* plainOf = nullptr;
  double plainScale = 0;
  for (;;) {
    Key key;
    {
      std::unique_lock lock(prepMutex_);
      auto asked = [this] { return stopPreparing_ || !prepQueue_.empty(); };
      bool burstOver = prepBusy_ && prepQueue_.empty();
      if (burstOver) {
        lock.unlock();
        plain = Raster{};
        plainOf = nullptr;
        giveBackFreedMemory();
        lock.lock();
      }
      prepBusy_ = false;
      // Sheets parsed for the burst stay for the next one a tap brings; once the screen has
      // been left at rest a while they go, and the heap they took with them.
      if (burstOver && !prepWake_.wait_for(lock, kParsesKeptFor, asked)) {
        lock.unlock();
        ArtSheet::letParsesGo();
        giveBackFreedMemory();
        lock.lock();
      }
      prepWake_.wait(lock, asked);
      if (stopPreparing_) break;
      key = prepQueue_.front();
      prepQueue_.pop_front();
      prepBusy_ = true;
    }
    // Out of room: what is not on disk yet is rasterised into the disk cache, so the frame
    // that shows it loads it instead of rendering it; nothing more is held in memory.
    if (outOfRoom()) {
      if (disk_.enabled() && !disk_.has(key.drawing, key.scale))
        disk_.save(key.drawing, key.scale, rasteriseSvg(key.drawing, key.scale));
      continue;
    }
    // A drawing's tints follow one another in the list: it is read once for all of them (at
    // each scale it is asked at).
    if (plainOf != key.drawing || plainScale != key.scale) {
      std::optional<Raster> kept = disk_.load(key.drawing, key.scale);
      if (kept) {
        plain = std::move(*kept);
      } else {  // kept on disk too: if the cache lets it go, it loads again instead
        plain = rasteriseSvg(key.drawing, key.scale);
        disk_.save(key.drawing, key.scale, plain);
      }
      plainOf = key.drawing;
      plainScale = key.scale;
    }
    Raster made;
    if (key.ct.isIdentity()) {
      made = Raster{Surface(plain.width(), plain.height()), plain.originX, plain.originY, plain.scale};
      if (plain.surface) {
        for (int y = 0; y < plain.height(); ++y) std::copy_n(plain.surface.row(y), plain.width(), made.surface.row(y));
        made.surface.markDirty();
      } else {
        made = Raster{};
      }
    } else if (plain.surface) {
      made = tint(plain, key.ct);
    }
    std::lock_guard lock(prepMutex_);
    // The budget holds no more beside what the screen shows: the rest waits on disk (the
    // newest lists first, so what one tap shows is in memory).
    if (madeAhead_ + made.bytes() > roomAhead_) {
      madeAhead_ = roomAhead_;
      continue;
    }
    madeAhead_ += made.bytes();
    prepared_.push_back({key, std::move(made)});
    hasPrepared_ = true;
  }
}

// On the main thread: what the worker made joins the cache, unless the cache made it meanwhile
// or the screen's scale has changed since it was asked for.
void RasterCache::adoptPrepared() {
  std::vector<std::pair<Key, Raster>> ready;
  {
    std::lock_guard lock(prepMutex_);
    ready.swap(prepared_);
    hasPrepared_ = false;
  }
  for (auto& [key, raster] : ready) {
    if (key.generation != generation_ || entries_.count(key)) continue;
    lru_.push_front(key);
    used_ += raster.bytes();
    entries_[key] = Entry{std::move(raster), lru_.begin()};
  }
  evict();
}

}  // namespace kavela
