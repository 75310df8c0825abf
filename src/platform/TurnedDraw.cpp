#include "platform/TurnedDraw.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>

namespace kavela {

namespace {
constexpr int kWeightBits = 7;  // pixman's bilinear weights
constexpr pixman_fixed_t kHalf = pixman_fixed_1 / 2;

// pixman's bilinear mix of four premultiplied pixels, weights of kWeightBits bits.
inline uint32_t mix(uint32_t tl, uint32_t tr, uint32_t bl, uint32_t br, int distx, int disty) {
  uint64_t dx = uint64_t(distx) << (8 - kWeightBits), dy = uint64_t(disty) << (8 - kWeightBits);
  uint64_t wxy = dx * dy, wxiy = dx * (256 - dy), wixy = (256 - dx) * dy, wixiy = (256 - dx) * (256 - dy);
  auto ab = [](uint64_t p) { return p & 0xff0000ffull; };
  uint64_t f = ab(tl) * wixiy + ab(tr) * wxiy + ab(bl) * wixy + ab(br) * wxy;
  uint64_t r = f & 0x0000ff0000ff0000ull;
  auto rg = [](uint64_t p) { return ((p << 16) & 0x000000ff00000000ull) | (p & 0x0000ff00ull); };
  f = rg(tl) * wixiy + rg(tr) * wxiy + rg(bl) * wixy + rg(br) * wxy;
  r |= ((f >> 16) & 0x000000ff00000000ull) | (f & 0xff000000ull);
  return uint32_t(r >> 16);
}

// x * a / 255 on each byte, rounded as pixman does.
inline uint32_t times(uint32_t x, uint32_t a) {
  uint32_t rb = (x & 0xff00ff) * a + 0x800080;
  rb = ((rb + ((rb >> 8) & 0xff00ff)) >> 8) & 0xff00ff;
  uint32_t ag = ((x >> 8) & 0xff00ff) * a + 0x800080;
  ag = (ag + ((ag >> 8) & 0xff00ff)) & 0xff00ff00;
  return rb | ag;
}

// Byte-wise x + y, each byte saturated at 255.
inline uint32_t plus(uint32_t x, uint32_t y) {
  auto add = [](uint32_t a, uint32_t b) {
    uint32_t t = a + b;
    t |= 0x10000100 - ((t >> 8) & 0xff00ff);
    return t & 0xff00ff;
  };
  return add(x & 0xff00ff, y & 0xff00ff) | (add((x >> 8) & 0xff00ff, (y >> 8) & 0xff00ff) << 8);
}

inline uint32_t over(uint32_t d, uint32_t s) { return plus(times(d, 255 - (s >> 24)), s); }

// The first and one past the last step i of a row where p0 + i * step lies in [lo, hi):
// widened by one step, as the exact test is made again at each pixel.
void reach(double p0, double step, double lo, double hi, int n, int& first, int& end) {
  if (step == 0) {
    if (p0 < lo || p0 >= hi) first = end = 0;
    return;
  }
  double a = (lo - p0) / step, b = (hi - p0) / step;
  if (a > b) std::swap(a, b);
  first = std::max(first, static_cast<int>(std::max(std::floor(a) - 1, -1.0)));
  end = std::min(end, static_cast<int>(std::min(std::ceil(b) + 1, double(n))));
}
}  // namespace

void drawTurned(pixman_image_t* target, pixman_image_t* raster, const pixman_transform& toRaster, int alpha, int bx, int by,
                int bw, int bh) {
  if (alpha <= 0) return;
  uint32_t* dst = pixman_image_get_data(target);
  const int dstStride = pixman_image_get_stride(target) / 4;
  const uint32_t* src = pixman_image_get_data(raster);
  const int srcStride = pixman_image_get_stride(raster) / 4;
  const int w = pixman_image_get_width(raster), h = pixman_image_get_height(raster);
  const pixman_fixed_t ux = toRaster.matrix[0][0], uy = toRaster.matrix[1][0];
  const uint32_t a = static_cast<uint32_t>(std::min(alpha, 255));
  for (int row = by; row < by + bh; ++row) {
    pixman_vector_t v{{pixman_int_to_fixed(bx) + kHalf, pixman_int_to_fixed(row) + kHalf, pixman_fixed_1}};
    if (!pixman_transform_point_3d(&toRaster, &v)) return;
    // Sample points whose top-left tap lies in [-1, w) x [-1, h) read something of the raster.
    const pixman_fixed_t x0 = v.vector[0] - kHalf, y0 = v.vector[1] - kHalf;
    int first = 0, end = bw;
    reach(x0, ux, -pixman_fixed_1, double(w) * pixman_fixed_1, bw, first, end);
    reach(y0, uy, -pixman_fixed_1, double(h) * pixman_fixed_1, bw, first, end);
    uint32_t* out = dst + size_t(row) * dstStride + bx;
    pixman_fixed_t x = x0 + first * ux, y = y0 + first * uy;
    for (int i = first; i < end; ++i, x += ux, y += uy) {
      const int x1 = pixman_fixed_to_int(x), y1 = pixman_fixed_to_int(y);
      if (x1 >= w || x1 < -1 || y1 >= h || y1 < -1) continue;
      const uint32_t* r1 = src + size_t(y1) * srcStride + x1;
      const uint32_t* r2 = r1 + srcStride;
      const bool top = y1 >= 0, bottom = y1 < h - 1, left = x1 >= 0, right = x1 < w - 1;
      const uint32_t tl = top && left ? r1[0] : 0, tr = top && right ? r1[1] : 0;
      const uint32_t bl = bottom && left ? r2[0] : 0, br = bottom && right ? r2[1] : 0;
      if ((tl | tr | bl | br) == 0) continue;  // clear here: over leaves the frame as it is
      uint32_t s = mix(tl, tr, bl, br, (x >> (16 - kWeightBits)) & ((1 << kWeightBits) - 1),
                       (y >> (16 - kWeightBits)) & ((1 << kWeightBits) - 1));
      if (a != 255) s = times(s, a);
      if (s >= 0xff000000u) out[i] = s;
      else if (s) out[i] = over(out[i], s);
    }
  }
}

}  // namespace kavela
