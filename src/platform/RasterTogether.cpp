// The raster cache's burst for a frame that needs many rasters at once (the first frame on an
// empty cache): the drawings it lists are made side by side on several threads.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/Drawing.h"
#include "platform/RasterCache.h"

namespace kavela {

void RasterCache::makeTogether(const std::function<void()>& listing) {
  if (hasPrepared_) adoptPrepared();
  listing_ = true;
  listed_.clear();
  try {
    listing();
  } catch (...) {
    listing_ = false;
    throw;
  }
  listing_ = false;
  std::vector<Key> jobs;
  for (const Key& k : listed_)
    if (!entries_.count(k) && std::none_of(jobs.begin(), jobs.end(), [&](const Key& j) {
          return j.drawing == k.drawing && j.scale == k.scale;
        }))
      jobs.push_back(k);
  listed_.clear();
  if (jobs.empty()) return;

  // What the disk cache holds is read here, one file after the other (a warm start: no thread
  // to wait for); only what must be rendered goes to the threads.
  std::vector<std::optional<Raster>> made(jobs.size());
  std::vector<size_t> toRender;
  for (size_t i = 0; i < jobs.size(); ++i) {
    made[i] = disk_.load(jobs[i].drawing, jobs[i].scale);
    if (!made[i]) toRender.push_back(i);
  }
  std::atomic<size_t> next{0};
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
  // Each thread takes the next drawing and renders it with its own reading of the sheet (kept
  // for the sheet's next drawing). A drawing that fails is left for get(), which reports the
  // error as it always does.
  auto work = [&] {
    std::map<const ArtSheet*, std::unique_ptr<ArtSheet::Reading>> readings;
    for (size_t n; (n = next++) < toRender.size();) {
      size_t i = toRender[n];
      const Key& job = jobs[i];
      try {
        auto& reading = readings[&job.drawing->sheet()];
        if (!reading) reading = std::make_unique<ArtSheet::Reading>(job.drawing->sheet());
        size_t scratch = reading->scratchBytes(job.scale);
        takeScratch(scratch);
        ArtSheet::Cropped c;
        try {
          c = reading->render(job.drawing->id(), job.scale);
        } catch (...) {
          giveScratch(scratch);
          throw;
        }
        giveScratch(scratch);
        made[i] = Raster{std::move(c.surface), c.originX, c.originY, job.scale};
        disk_.save(job.drawing, job.scale, *made[i]);
      } catch (...) {
        made[i].reset();
      }
    }
  };
  unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  size_t helpers = toRender.empty() ? 0 : std::min<size_t>(toRender.size(), std::min(cores, 8u)) - 1;
  std::vector<std::thread> threads;
  for (size_t t = 0; t < helpers; ++t) threads.emplace_back(work);
  work();  // this thread too
  for (std::thread& t : threads) t.join();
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
