/*
 * Keeps resampled pictures in memory mapped straight from the system and hands them out by key. A
 * request first looks among the kept pictures; a miss is noted in a small hash table, and only a
 * key noted in an earlier render gets its picture made. Each render must end with endRender, which
 * moves the counter that sightings and ages are measured by.
 */
#include "platform/ResampledPictures.h"

#include <pixman.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstring>

namespace kavela {

ResampledPictures::Picture::Pages::Pages(size_t size) : bytes(size) {
  void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  data = p == MAP_FAILED ? nullptr : static_cast<uint32_t*>(p);
}

ResampledPictures::Picture::Pages::~Pages() {
  if (data) munmap(data, bytes);
}

void ResampledPictures::Picture::Unref::operator()(pixman_image_t* image) const { pixman_image_unref(image); }

bool ResampledPictures::Key::operator==(const Key& o) const {
  return raster == o.raster && std::memcmp(t, o.t, sizeof t) == 0 && bx == o.bx && by == o.by && bw == o.bw && bh == o.bh;
}

uint64_t ResampledPictures::hashOf(const Key& k) {
  uint64_t h = 1469598103934665603ull ^ k.raster;
  auto mixIn = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; h ^= h >> 29; };
  for (int32_t v : k.t) mixIn(uint32_t(v));
  mixIn(uint64_t(uint32_t(k.bx)) << 32 | uint32_t(k.by));
  mixIn(uint64_t(uint32_t(k.bw)) << 32 | uint32_t(k.bh));
  return h | 1;  // 0 marks an empty slot
}

pixman_image_t* ResampledPictures::get(uint64_t rasterId, pixman_image_t* raster, const pixman_transform& toRaster, int bx,
                                       int by, int bw, int bh) {
  Key key{rasterId, {toRaster.matrix[0][0], toRaster.matrix[0][1], toRaster.matrix[0][2], toRaster.matrix[1][0],
                     toRaster.matrix[1][1], toRaster.matrix[1][2]},
          bx, by, bw, bh};
  for (auto& p : pictures_)
    if (p->key == key) {
      p->lastUsed = render_;
      return p->image.get();
    }
  // Made on the second sighting within the while a picture is kept.
  const uint64_t h = hashOf(key);
  // Two keys that share a slot overwrite each other, which can put off a picture; the kept ones
  // are matched by the whole key.
  const size_t slot = h % std::size(seen_);
  // (Asked twice in one render is one sighting: a layer drawn over several rectangles.)
  const bool again = seen_[slot] == h && seenAt_[slot] < render_ && render_ - seenAt_[slot] <= kForgetAfter;
  if (seen_[slot] == h && seenAt_[slot] == render_) return nullptr;
  seen_[slot] = h;
  seenAt_[slot] = render_;
  const size_t size = size_t(bw) * bh * 4;
  // The sighting is already noted, so a key turned away for lack of budget can be tried again in
  // the next render. A 100 x 50 box takes 20000 bytes.
  if (!again || bw <= 0 || bh <= 0 || bytes_ + size > budget_) return nullptr;
  auto p = std::make_unique<Picture>();
  p->key = key;
  p->pixels = std::make_unique<Picture::Pages>(size);
  if (!p->pixels->data) return nullptr;
  p->image.reset(pixman_image_create_bits(PIXMAN_a8r8g8b8, bw, bh, p->pixels->data, bw * 4));
  if (!p->image) return nullptr;
  // The raster belongs to the caller, so the transform is set for this one composite and cleared
  // afterwards.
  pixman_image_set_transform(raster, &toRaster);
  pixman_image_composite32(PIXMAN_OP_SRC, raster, nullptr, p->image.get(), bx, by, 0, 0, 0, 0, bw, bh);
  pixman_image_set_transform(raster, nullptr);
  p->lastUsed = render_;
  bytes_ += size;
  pictures_.push_back(std::move(p));
  return pictures_.back()->image.get();
}

void ResampledPictures::endRender() {
  ++render_;
  // The sweep runs at every 16th render, so an idle picture can outlast kForgetAfter: last used at
  // 5 it goes at 96, last used at 6 not before 112.
  if (render_ % 16 != 0 || pictures_.empty()) return;
  auto old = [this](const std::unique_ptr<Picture>& p) { return render_ - p->lastUsed > kForgetAfter; };
  // Subtracted before the erase, because remove_if leaves moved-from pointers behind.
  for (auto& p : pictures_)
    if (old(p)) bytes_ -= p->pixels->bytes;
  pictures_.erase(std::remove_if(pictures_.begin(), pictures_.end(), old), pictures_.end());
}

void ResampledPictures::setBudget(size_t bytes) {
  budget_ = bytes;
  while (bytes_ > budget_ && !pictures_.empty()) {
    bytes_ -= pictures_.back()->pixels->bytes;
    pictures_.pop_back();
  }
}

}  // namespace kavela
