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
class ResampledPictures {
 public:
  explicit ResampledPictures(size_t budgetBytes) : budget_(budgetBytes) {}
  ResampledPictures(const ResampledPictures&) = delete;
  ResampledPictures& operator=(const ResampledPictures&) = delete;

  // The picture of `raster` (its identity `rasterId`, never reused) through `toRaster` over the
  // box (bx, by, bw, bh), its top-left pixel at (bx, by); nullptr while it is not kept.
  pixman_image_t* get(uint64_t rasterId, pixman_image_t* raster, const pixman_transform& toRaster, int bx, int by, int bw,
                      int bh);
  // Once a render: lets go of the pictures unused for kForgetAfter renders.
  void endRender();
  void setBudget(size_t bytes);
  size_t bytes() const { return bytes_; }
  size_t count() const { return pictures_.size(); }

  static constexpr int kForgetAfter = 90;  // three seconds of play

 private:
  struct Key {
    uint64_t raster;
    int32_t t[6];  // the transform's two first rows, 16.16
    int bx, by, bw, bh;
    bool operator==(const Key& o) const;
  };
  struct Picture {
    Key key;
    // Pages of their own, given back to the system as soon as the picture goes: the pictures
    // of a screen left do not stay in the process's memory as freed heap.
    struct Pages {
      explicit Pages(size_t bytes);
      ~Pages();
      Pages(const Pages&) = delete;
      Pages& operator=(const Pages&) = delete;
      uint32_t* data = nullptr;
      size_t bytes;
    };
    std::unique_ptr<Pages> pixels;
    struct Unref {
      void operator()(pixman_image_t* image) const;
    };
    std::unique_ptr<pixman_image_t, Unref> image;
    uint64_t lastUsed = 0;
  };
  static uint64_t hashOf(const Key& k);

  size_t budget_, bytes_ = 0;
  uint64_t render_ = 0;
  std::vector<std::unique_ptr<Picture>> pictures_;
  uint64_t seen_[512] = {};  // hashes of the keys asked for lately, by hash's low bits
  uint64_t seenAt_[512] = {};
};

}  // namespace kavela
