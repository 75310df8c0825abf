// The raster cache's burst for a frame that needs many rasters at once (the first frame on an
// empty cache): the drawings it lists are made side by side on several threads.
#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Drawing.h"
#include "platform/Memory.h"
#include "platform/RasterCache.h"

namespace kavela {

void RasterCache::makeTogether(const std::function<void()>& listing) {
  std::vector<Key> jobs;
  for (const Key& k : listWhile(listing_, listing))
    if (!entries_.count(k) && std::none_of(jobs.begin(), jobs.end(), [&](const Key& j) {
          return j.drawing == k.drawing && j.scale == k.scale;
        }))
      jobs.push_back(k);
  if (jobs.empty()) return;

  std::vector<std::optional<Raster>> made(jobs.size());
  unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  auto together = [&](size_t count, const std::function<void()>& work) {
    std::vector<std::thread> threads;
    for (size_t t = 1; t < std::min<size_t>(count, std::min(cores, 8u)); ++t) threads.emplace_back(work);
    work();  // this thread too
    for (std::thread& t : threads) t.join();
  };
  // What the disk cache holds is read first, the files shared among the threads (a warm start
  // reads nothing else).
  std::atomic<size_t> next{0};
  together(jobs.size(), [&] {
    for (size_t i; (i = next++) < jobs.size();) made[i] = disk_.load(jobs[i].drawing, jobs[i].scale);
  });
  std::vector<size_t> toRender;
  for (size_t i = 0; i < jobs.size(); ++i)
    if (!made[i]) toRender.push_back(i);
  size_t nextToRender = 0;  // under bandsMutex
  // A render draws the whole sheet before it crops (28 MB at a 4K screen's scale): the renders
  // at work at once stay within a budget of scratch pixels, one always allowed.
  constexpr size_t kScratchBudget = 96u << 20;
  std::mutex scratchMutex;
  std::condition_variable scratchFreed;
  size_t scratchInUse = 0;
  auto takeScratch = [&](size_t bytes) {
    std::unique_lock lock(scratchMutex);
    scratchFreed.wait(lock, [&] { return scratchInUse == 0 || scratchInUse + bytes <= kScratchBudget; });
    scratchInUse += bytes;
  };
  auto giveScratch = [&](size_t bytes) {
    {
      std::lock_guard lock(scratchMutex);
      scratchInUse -= bytes;
    }
    scratchFreed.notify_all();
  };
  // A large drawing (the title's background) would hold up the frame on one thread: it is
  // rendered in bands of rows, each by a thread with a reading of its own cut to the band,
  // into one surface, and cropped by the thread that renders its last band.
  struct Banded {
    Surface whole;
    ArtSheet::GridBox box;
    int bands = 0;
    std::atomic<int> left{0};
    std::atomic<bool> failed{false};
  };
  std::vector<std::unique_ptr<Banded>> banded(jobs.size());
  std::mutex bandsMutex;
  std::condition_variable bandsQueued;
  std::vector<std::pair<size_t, int>> bands;  // (job, band), under bandsMutex
  size_t nextBand = 0;                        // under bandsMutex
  size_t splitting = 0;  // threads with a drawing that may be split, under bandsMutex
  // The next band; with `wait`, a thread out of drawings waits for the bands of those still
  // being looked at.
  auto takeBand = [&](bool wait) -> std::optional<std::pair<size_t, int>> {
    std::unique_lock lock(bandsMutex);
    if (wait) bandsQueued.wait(lock, [&] { return nextBand < bands.size() || splitting == 0; });
    if (nextBand == bands.size()) return std::nullopt;
    return bands[nextBand++];
  };
  auto looked = [&] {
    {
      std::lock_guard lock(bandsMutex);
      --splitting;
    }
    bandsQueued.notify_all();
  };
  auto renderBand = [&](size_t j, int band) {
    Banded& b = *banded[j];
    std::optional<ArtSheet::Reading> reading;
    try {
      int from = b.box.h * band / b.bands, to = b.box.h * (band + 1) / b.bands;
      reading.emplace(jobs[j].drawing->sheet(), b.box, jobs[j].scale, from, to);
      reading->renderRows(jobs[j].drawing->id(), jobs[j].scale, b.box, from, to, b.whole);
    } catch (...) {
      b.failed = true;
    }
    if (--b.left > 0) return;
    size_t scratch = b.whole.bytes();
    if (!b.failed && reading) {
      try {
        ArtSheet::Cropped c = reading->crop(b.whole, jobs[j].scale, b.box);
        made[j] = Raster{std::move(c.surface), c.originX, c.originY, jobs[j].scale};
      } catch (...) {
        made[j].reset();
      }
    }
    b.whole = Surface();
    giveScratch(scratch);
  };
  // Queues the bands of a drawing large enough to share; false when it is better whole. Each
  // band parses the sheet again: only a drawing whose pixels far outweigh its sheet's text
  // (the title's background, not a doll's layer) is worth it, in bands of 2 MB at least (a
  // smaller band saves less than its parse costs).
  constexpr size_t kBandBytes = 2u << 20;
  constexpr size_t kPixelBytesPerTextByte = 24;
  constexpr int kBandRows = 96;
  int mostBands = static_cast<int>(std::min(cores, 8u));
  auto splitInBands = [&](ArtSheet::Reading& reading, size_t j) {
    ArtSheet::GridBox box = reading.boxOf(jobs[j].drawing->id(), jobs[j].scale);
    size_t bytes = box.empty() ? 0 : size_t(box.w) * size_t(box.h) * 4;
    int count = std::min({mostBands, box.h / kBandRows, static_cast<int>(bytes / kBandBytes)});
    if (count < 2 || bytes < kPixelBytesPerTextByte * jobs[j].drawing->sheet().textBytes()) return false;
    takeScratch(bytes);
    auto b = std::make_unique<Banded>();
    try {
      b->whole = Surface(box.w, box.h);
    } catch (...) {
      giveScratch(bytes);
      throw;
    }
    b->box = box;
    b->bands = count;
    b->left = count;
    banded[j] = std::move(b);
    {
      std::lock_guard lock(bandsMutex);
      for (int band = 0; band < count; ++band) bands.emplace_back(j, band);
    }
    bandsQueued.notify_all();
    return true;
  };
  // Each thread renders one drawing after another, each with a reading of its own text (a
  // drawing's text parses in a fraction of its sheet's), a band queued first; out of drawings,
  // it renders the bands of those the others are still looking at. A drawing that fails is
  // left for get(), which reports the error as it always does. A thread takes a drawing only
  // when no band is left, so one that waits for scratch pixels never waits for bands nobody
  // renders.
  std::optional<LargeBlocksReused> reused;
  if (!toRender.empty()) reused.emplace();
  together(toRender.empty() ? 0 : toRender.size() + size_t(mostBands), [&] {
    for (;;) {
      if (auto band = takeBand(false)) {
        renderBand(band->first, band->second);
        continue;
      }
      size_t taken;
      {
        std::lock_guard lock(bandsMutex);
        if ((taken = nextToRender++) >= toRender.size()) break;
        taken = toRender[taken];
        ++splitting;
      }
      const Key& job = jobs[taken];
      std::optional<ArtSheet::Reading> reading;
      bool split = false;
      try {
        reading.emplace(job.drawing->sheet(), job.drawing->id());
        split = splitInBands(*reading, taken);
      } catch (...) {
        split = true;  // failed: left for get()
      }
      looked();
      if (split) continue;
      try {
        size_t scratch = reading->scratchBytes(job.drawing->id(), job.scale);
        takeScratch(scratch);
        ArtSheet::Cropped c;
        try {
          c = reading->render(job.drawing->id(), job.scale);
        } catch (...) {
          giveScratch(scratch);
          throw;
        }
        giveScratch(scratch);
        made[taken] = Raster{std::move(c.surface), c.originX, c.originY, job.scale};
      } catch (...) {
        made[taken].reset();
      }
    }
    while (auto band = takeBand(true)) renderBand(band->first, band->second);
  });
  // What was rendered goes to the disk cache after the frame (see warmDiskCache), under the
  // names its sheets' text gives it now.
  for (size_t i : toRender)
    if (disk_.enabled() && made[i] && made[i]->surface) {
      const Raster& r = *made[i];
      unsaved_.emplace_back(disk_.key(jobs[i].drawing, r.scale),
                            Raster{Surface::adopt(cairo_surface_reference(r.surface.get())), r.originX, r.originY, r.scale});
    }
  for (size_t i = 0; i < jobs.size(); ++i)
    if (made[i]) keep(jobs[i], std::move(*made[i]));
  evict();
}

// A raster made elsewhere joins the cache, newest first.
void RasterCache::keep(const Key& key, Raster raster) {
  if (entries_.count(key)) return;
  lru_.push_front(key);
  used_ += raster.bytes();
  entries_[key] = Entry{std::move(raster), lru_.begin()};
}

}  // namespace kavela
