/*
 * Keeps pictures of rasters already drawn through a transform, so that a matrix that comes back
 * costs a plain copy instead of a resampling. A request is matched against the held pictures
 * first, then against a table of recent sightings, and only a repeated sighting gets a picture
 * made. A null answer means the caller must draw the raster itself. Ages are counted in renders,
 * so endRender() has to follow each one for sightings to repeat and old pictures to go.
 */
#include "platform/ResampledPictures.h"

#include <pixman.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstring>

namespace kavela {

ResampledPictures::Place::~Place() {
  if (image) pixman_image_unref(image);
  if (pages) munmap(pages, capacity);
}

// The source loses its pages and image, or its destructor would free what the new place now owns.
ResampledPictures::Place::Place(Place&& o) noexcept
    : key(o.key), held(o.held), lastUsed(o.lastUsed), pages(o.pages), capacity(o.capacity), bytes(o.bytes), image(o.image),
      width(o.width), height(o.height) {
  o.pages = nullptr;
  o.image = nullptr;
  o.capacity = 0;
}

// Pages only grow: a 100x50 place turned 50x100 keeps its 20000 bytes and changes just the image.
// The image points into the pages, so it goes before they are unmapped.
bool ResampledPictures::Place::fit(int w, int h) {
  const size_t size = size_t(w) * h * 4;
  if (size > capacity) {
    if (image) pixman_image_unref(image);
    image = nullptr;
    if (pages) munmap(pages, capacity);
    void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    pages = p == MAP_FAILED ? nullptr : static_cast<uint32_t*>(p);
    capacity = pages ? size : 0;
    if (!pages) return false;
  }
  if (!image || width != w || height != h) {
    if (image) pixman_image_unref(image);
    image = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, pages, w * 4);
    width = image ? w : 0;
    height = image ? h : 0;
  }
  bytes = size;
  return image != nullptr;
}

// The memory goes back to the system but mapping and image stay, so a later picture of this size
// allocates neither.
void ResampledPictures::Place::letGo() {
  held = false;
  if (pages) madvise(pages, capacity, MADV_DONTNEED);
}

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

// Only for a held place: a second call would take its bytes off the total twice.
void ResampledPictures::forget(Place& p) {
  bytes_ -= p.bytes;
  --held_;
  p.letGo();
}

pixman_image_t* ResampledPictures::get(uint64_t rasterId, pixman_image_t* raster, const pixman_transform& toRaster, int bx,
                                       int by, int bw, int bh) {
  Key key{rasterId, {toRaster.matrix[0][0], toRaster.matrix[0][1], toRaster.matrix[0][2], toRaster.matrix[1][0],
                     toRaster.matrix[1][1], toRaster.matrix[1][2]},
          bx, by, bw, bh};
  for (Place& p : places_)
    if (p.held && p.key == key) {
      p.lastUsed = render_;
      return p.image;
    }
  // Made on the second sighting within the while a picture is kept.
  const uint64_t h = hashOf(key);
  // Keys sharing a slot overwrite each other, which only delays a picture: held ones are matched
  // by their full key.
  const size_t slot = h % std::size(seen_);
  // (Asked twice in one render is one sighting: a layer drawn over several rectangles.)
  const bool again = seen_[slot] == h && seenAt_[slot] < render_ && render_ - seenAt_[slot] <= kForgetAfter;
  if (seen_[slot] == h && seenAt_[slot] == render_) return nullptr;
  // Stamped even if the budget then refuses the picture, so the next sighting tries again.
  seen_[slot] = h;
  seenAt_[slot] = render_;
  const size_t size = size_t(bw) * bh * 4;
  if (!again || bw <= 0 || bh <= 0 || bytes_ + size > budget_) return nullptr;
  // A free place: one whose image has this size, else one with room enough, else a new one.
  Place* place = nullptr;
  for (Place& p : places_)
    if (!p.held && p.width == bw && p.height == bh) place = &p;
  for (size_t i = 0; !place && i < places_.size(); ++i)
    if (!places_[i].held && places_[i].capacity >= size) place = &places_[i];
  if (!place && places_.size() < kMostPictures) place = &places_.emplace_back();
  // With no places left to add, any free one will do: fit() swaps its pages for larger ones.
  for (size_t i = 0; !place && i < places_.size(); ++i)
    if (!places_[i].held) place = &places_[i];
  if (!place || !place->fit(bw, bh)) return nullptr;
  place->key = key;
  place->held = true;
  place->lastUsed = render_;
  bytes_ += place->bytes;
  ++held_;
  pixman_image_set_transform(raster, &toRaster);  // left on: the raster's transformed image always has one
  // SRC replaces whatever the reused pages held, transparent pixels included. The picture's (0, 0)
  // is the frame's (bx, by).
  pixman_image_composite32(PIXMAN_OP_SRC, raster, nullptr, place->image, bx, by, 0, 0, 0, 0, bw, bh);
  return place->image;
}

void ResampledPictures::endRender() {
  ++render_;
  // Swept every 16th render, so a picture can outstay its limit by up to 15.
  if (render_ % 16 != 0 || held_ == 0) return;
  for (Place& p : places_)
    if (p.held && render_ - p.lastUsed > kForgetAfter) forget(p);
}

void ResampledPictures::setBudget(size_t bytes) {
  budget_ = bytes;
  for (size_t i = places_.size(); bytes_ > budget_ && i-- > 0;)
    if (places_[i].held) forget(places_[i]);
}

}  // namespace kavela
