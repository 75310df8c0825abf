#include "platform/TurnedDraw.h"

#include <emmintrin.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace kavela {

namespace {
constexpr int kWeightBits = 7;  // pixman's bilinear weights
constexpr pixman_fixed_t kHalf = pixman_fixed_1 / 2;

// pixman's bilinear mix of four premultiplied pixels (top-left and top-right in `top`, the
// bottom ones in `bottom`), four channels at once: down each column with weights of 128ths,
// then across, rounded down once at the end, as pixman does.
inline uint32_t mixWide(__m128i top, __m128i bottom, int distx, int disty) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i t = _mm_unpacklo_epi8(top, zero), b = _mm_unpacklo_epi8(bottom, zero);
  const __m128i down = _mm_add_epi16(_mm_mullo_epi16(t, _mm_set1_epi16(short(128 - disty))),
                                     _mm_mullo_epi16(b, _mm_set1_epi16(short(disty))));
  const __m128i pairs = _mm_unpacklo_epi16(down, _mm_srli_si128(down, 8));  // left, right per channel
  const __m128i across = _mm_madd_epi16(pairs, _mm_set1_epi32((distx << 16) | (128 - distx)));
  const __m128i c = _mm_srli_epi32(across, 14);
  return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(c, zero), zero)));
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
                int bw, int bh, int targetTop) {
  if (alpha <= 0) return;
  uint32_t* dst = pixman_image_get_data(target);
  const int dstStride = pixman_image_get_stride(target) / 4;
  const uint32_t* src = pixman_image_get_data(raster);
  const int srcStride = pixman_image_get_stride(raster) / 4;
  const int w = pixman_image_get_width(raster), h = pixman_image_get_height(raster);
  const pixman_fixed_t ux = toRaster.matrix[0][0], uy = toRaster.matrix[1][0];
  const uint32_t a = static_cast<uint32_t>(std::min(alpha, 255));
  for (int row = by; row < by + bh; ++row) {
    // The row's first pixel centre in the raster, rounded as pixman rounds it.
    const int64_t cx = int64_t(pixman_int_to_fixed(bx)) + kHalf, cy = int64_t(pixman_int_to_fixed(row)) + kHalf;
    auto mapped = [&](int i) {
      const pixman_fixed_t* m = toRaster.matrix[i];
      return (int64_t(m[0]) * cx + int64_t(m[1]) * cy + int64_t(m[2]) * pixman_fixed_1 + 0x8000) >> 16;
    };
    const int64_t vx = mapped(0), vy = mapped(1);
    if (vx < INT32_MIN + kHalf || vx > INT32_MAX || vy < INT32_MIN + kHalf || vy > INT32_MAX) return;
    // Sample points whose top-left tap lies in [-1, w) x [-1, h) read something of the raster.
    const pixman_fixed_t x0 = pixman_fixed_t(vx) - kHalf, y0 = pixman_fixed_t(vy) - kHalf;
    int first = 0, end = bw;
    reach(x0, ux, -pixman_fixed_1, double(w) * pixman_fixed_1, bw, first, end);
    reach(y0, uy, -pixman_fixed_1, double(h) * pixman_fixed_1, bw, first, end);
    uint32_t* out = dst + size_t(row - targetTop) * dstStride + bx;
    pixman_fixed_t x = x0 + first * ux, y = y0 + first * uy;
    for (int i = first; i < end; ++i, x += ux, y += uy) {
      const int x1 = pixman_fixed_to_int(x), y1 = pixman_fixed_to_int(y);
      if (x1 >= w || x1 < -1 || y1 >= h || y1 < -1) continue;
      __m128i top, bottom;
      if (x1 >= 0 && x1 < w - 1 && y1 >= 0 && y1 < h - 1) {
        const uint32_t* r1 = src + size_t(y1) * srcStride + x1;
        top = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(r1));
        bottom = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(r1 + srcStride));
      } else {  // at the raster's edge: what lies outside it is clear
        const bool up = y1 >= 0, down = y1 < h - 1, left = x1 >= 0, right = x1 < w - 1;
        const uint32_t* r1 = src + (std::ptrdiff_t(y1) * srcStride + x1);
        const uint32_t* r2 = r1 + srcStride;
        top = _mm_set_epi32(0, 0, int(up && right ? r1[1] : 0), int(up && left ? r1[0] : 0));
        bottom = _mm_set_epi32(0, 0, int(down && right ? r2[1] : 0), int(down && left ? r2[0] : 0));
      }
      const __m128i any = _mm_or_si128(top, bottom);
      if (_mm_movemask_epi8(_mm_cmpeq_epi8(any, _mm_setzero_si128())) == 0xffff) continue;  // clear: nothing to lay
      uint32_t s = mixWide(top, bottom, (x >> (16 - kWeightBits)) & ((1 << kWeightBits) - 1),
                           (y >> (16 - kWeightBits)) & ((1 << kWeightBits) - 1));
      if (a != 255) s = times(s, a);
      if (s >= 0xff000000u) out[i] = s;
      else if (s) out[i] = over(out[i], s);
    }
  }
}

}  // namespace kavela
