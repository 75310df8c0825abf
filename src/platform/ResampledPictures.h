#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

typedef union pixman_image pixman_image_t;
struct pixman_transform;

namespace kavela {

// Pictures of scaled art as the frame shows them: a raster resampled through one transform
// over one box of device pixels. A motion that loops (a button's pulsing glow) shows the same
// few dozen matrices again and again; its pictures are kept, so a frame lays each one over as
// a plain copy instead of filtering the raster anew. A picture is made only when its raster,
// transform and box come a second time within a while (a motion that never repeats keeps
// nothing), the pictures stay within a budget of bytes, and those unused for a while are let go.
// Once its places are made, making a picture allocates nothing.
class ResampledPictures {
 public:
  explicit ResampledPictures(size_t budgetBytes) : budget_(budgetBytes) { places_.reserve(kMostPictures); }
  ResampledPictures(const ResampledPictures&) = delete;
  ResampledPictures& operator=(const ResampledPictures&) = delete;

  // The picture of `raster` (its identity `rasterId`, never reused) through `toRaster` over the
  // box (bx, by, bw, bh), its top-left pixel at (bx, by); nullptr while it is not kept. The
  // raster's image is one drawn through transforms (it is left with `toRaster` on).
  pixman_image_t* get(uint64_t rasterId, pixman_image_t* raster, const pixman_transform& toRaster, int bx, int by, int bw,
                      int bh);
  // Once a render: lets go of the pictures unused for kForgetAfter renders.
  void endRender();
  void setBudget(size_t bytes);
  size_t bytes() const { return bytes_; }
  size_t count() const { return held_; }

  static constexpr int kForgetAfter = 90;  // three seconds of play
  // At most this many pictures are kept at once; their places are made once.
  static constexpr size_t kMostPictures = 256;

 private:
  struct Key {
    uint64_t raster;
    int32_t t[6];  // the transform's two first rows, 16.16
    int bx, by, bw, bh;
    bool operator==(const Key& o) const;
  };
  // A place for one picture, kept for the next once its picture goes, so that a picture made
  // again (a motion whose loop is longer than a picture is kept) allocates nothing: its pages
  // stay mapped but are given back to the system, and its pixman image is reused when the new
  // picture has the same size.
  struct Place {
    Place() = default;
    ~Place();
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;
    Place(Place&& o) noexcept;
    Place& operator=(Place&&) = delete;
    bool fit(int width, int height);  // its pages and image ready for a picture of this size
    void letGo();  // the picture goes; the pages go back to the system
    Key key{};
    bool held = false;
    uint64_t lastUsed = 0;
    uint32_t* pages = nullptr;
    size_t capacity = 0, bytes = 0;
    pixman_image_t* image = nullptr;
    int width = 0, height = 0;  // of `image`
  };
  static uint64_t hashOf(const Key& k);
  void forget(Place& p);

  size_t budget_, bytes_ = 0, held_ = 0;
  uint64_t render_ = 0;
  std::vector<Place> places_;  // reserved once: never moved
  uint64_t seen_[512] = {};  // hashes of the keys asked for lately, by hash's low bits
  uint64_t seenAt_[512] = {};
};

}  // namespace kavela
