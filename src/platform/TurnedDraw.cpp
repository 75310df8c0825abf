#include "platform/TurnedDraw.h"

#include <immintrin.h>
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

// The first and one past the last step i of a row where p0 + i * step lies in [lo, hi)
// (`perStep` is 1 / step): widened by one step, as the exact test is made again at each pixel.
inline void reach(double p0, double step, double perStep, double lo, double hi, int n, int& first, int& end) {
  if (step == 0) {
    if (p0 < lo || p0 >= hi) first = end = 0;
    return;
  }
  double a = (lo - p0) * perStep, b = (hi - p0) * perStep;
  if (a > b) std::swap(a, b);
  a = std::clamp(a, -2.0, n + 2.0);
  b = std::clamp(b, -2.0, n + 2.0);
  int below = static_cast<int>(a), above = static_cast<int>(b);  // rounded down and up, by hand
  below -= below > a;
  above += above < b;
  first = std::max(first, std::max(below - 1, -1));
  end = std::min(end, std::min(above + 1, n));
}

// One row of the walk, pixel by pixel: `out` is the row's first pixel of the box, the steps
// [first, end) those that may read the raster, (x0, y0) the first step's sample point in the
// raster's top-left tap coordinates, moving by (ux, uy) a step.
struct RowWalk {
  uint32_t* out;
  int first, end;
  pixman_fixed_t x0, y0, ux, uy;
};
struct RasterView {
  const uint32_t* src;
  int stride, w, h;
  uint32_t alpha;
};

inline void rowOneByOne(const RowWalk& row, const RasterView& r) {
  const uint32_t* src = r.src;
  const int srcStride = r.stride, w = r.w, h = r.h;
  uint32_t* out = row.out;
  pixman_fixed_t x = row.x0 + row.first * row.ux, y = row.y0 + row.first * row.uy;
  for (int i = row.first; i < row.end; ++i, x += row.ux, y += row.uy) {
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
    if (r.alpha != 255) s = times(s, r.alpha);
    if (s >= 0xff000000u) out[i] = s;
    else if (s) out[i] = over(out[i], s);
  }
}

#define KAVELA_AVX2 __attribute__((target("avx2"), always_inline)) inline

// x * a / 255 per 32-bit lane holding one channel, rounded as pixman does.
KAVELA_AVX2 __m256i timesEach(__m256i x, __m256i a) {
  const __m256i t = _mm256_add_epi32(_mm256_mullo_epi16(x, a), _mm256_set1_epi32(0x80));
  return _mm256_srli_epi32(_mm256_add_epi32(t, _mm256_srli_epi32(t, 8)), 8);
}

// The channel `shift` bits up of each pixel, alone in its 32-bit lane.
KAVELA_AVX2 __m256i channelOf(__m256i p, int shift) {
  return _mm256_and_si256(_mm256_srli_epi32(p, shift), _mm256_set1_epi32(0xff));
}

// The same row eight pixels at a time (AVX2): the four taps of each pixel gathered, those
// outside the raster read as clear, each channel mixed with the products of the weights in one
// exact sum (what pixman's two passes add up to), rounded down once; then the alpha and the OVER
// with pixman's rounding. A pixel that reads nothing clear lays nothing, as one by one.
__attribute__((target("avx2"))) void rowEightAtOnce(const RowWalk& row, const RasterView& r) {
  const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  const __m256i ff = _mm256_set1_epi32(0xff), zero = _mm256_setzero_si256();
  const __m256i minusTwo = _mm256_set1_epi32(-2), minusOne = _mm256_set1_epi32(-1);
  const __m256i width = _mm256_set1_epi32(r.w), height = _mm256_set1_epi32(r.h);
  const __m256i lastX = _mm256_set1_epi32(r.w - 1), lastY = _mm256_set1_epi32(r.h - 1);
  const __m256i stride = _mm256_set1_epi32(r.stride), full = _mm256_set1_epi32(1 << kWeightBits);
  const __m256i weightMask = _mm256_set1_epi32((1 << kWeightBits) - 1);
  const __m256i ux = _mm256_set1_epi32(row.ux), uy = _mm256_set1_epi32(row.uy);
  const __m256i x0 = _mm256_set1_epi32(row.x0), y0 = _mm256_set1_epi32(row.y0);
  const __m256i alpha = _mm256_set1_epi32(int(r.alpha)), end = _mm256_set1_epi32(row.end);
  const int* src = reinterpret_cast<const int*>(r.src);
  for (int i = row.first; i < row.end; i += 8) {
    const __m256i step = _mm256_add_epi32(_mm256_set1_epi32(i), lanes);
    const __m256i live = _mm256_cmpgt_epi32(end, step);
    const __m256i x = _mm256_add_epi32(x0, _mm256_mullo_epi32(step, ux));
    const __m256i y = _mm256_add_epi32(y0, _mm256_mullo_epi32(step, uy));
    const __m256i x1 = _mm256_srai_epi32(x, 16), y1 = _mm256_srai_epi32(y, 16);
    const __m256i inside = _mm256_and_si256(
        _mm256_and_si256(live, _mm256_and_si256(_mm256_cmpgt_epi32(x1, minusTwo), _mm256_cmpgt_epi32(width, x1))),
        _mm256_and_si256(_mm256_cmpgt_epi32(y1, minusTwo), _mm256_cmpgt_epi32(height, y1)));
    if (_mm256_testz_si256(inside, inside)) continue;
    const __m256i left = _mm256_cmpgt_epi32(x1, minusOne), right = _mm256_cmpgt_epi32(lastX, x1);
    const __m256i up = _mm256_and_si256(inside, _mm256_cmpgt_epi32(y1, minusOne));
    const __m256i down = _mm256_and_si256(inside, _mm256_cmpgt_epi32(lastY, y1));
    const __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(y1, stride), x1);
    const __m256i tl = _mm256_mask_i32gather_epi32(zero, src, at, _mm256_and_si256(up, left), 4);
    const __m256i tr = _mm256_mask_i32gather_epi32(zero, src + 1, at, _mm256_and_si256(up, right), 4);
    const __m256i bl = _mm256_mask_i32gather_epi32(zero, src + r.stride, at, _mm256_and_si256(down, left), 4);
    const __m256i br = _mm256_mask_i32gather_epi32(zero, src + r.stride + 1, at, _mm256_and_si256(down, right), 4);
    const __m256i any = _mm256_or_si256(_mm256_or_si256(tl, tr), _mm256_or_si256(bl, br));
    if (_mm256_testz_si256(any, any)) continue;  // clear: nothing to lay
    const __m256i dx = _mm256_and_si256(_mm256_srli_epi32(x, 16 - kWeightBits), weightMask);
    const __m256i dy = _mm256_and_si256(_mm256_srli_epi32(y, 16 - kWeightBits), weightMask);
    const __m256i ndx = _mm256_sub_epi32(full, dx), ndy = _mm256_sub_epi32(full, dy);
    // The taps' weights in pairs of 16 bits: top-left with top-right, bottom-left with bottom-right.
    const __m256i wTop = _mm256_or_si256(_mm256_mullo_epi16(ndx, ndy), _mm256_slli_epi32(_mm256_mullo_epi16(dx, ndy), 16));
    const __m256i wBottom = _mm256_or_si256(_mm256_mullo_epi16(ndx, dy), _mm256_slli_epi32(_mm256_mullo_epi16(dx, dy), 16));
    __m256i s[4];
    for (int c = 0; c < 4; ++c) {
      const int shift = 8 * c;
      const __m256i top = _mm256_or_si256(channelOf(tl, shift), _mm256_slli_epi32(channelOf(tr, shift), 16));
      const __m256i bottom = _mm256_or_si256(channelOf(bl, shift), _mm256_slli_epi32(channelOf(br, shift), 16));
      s[c] = _mm256_srli_epi32(_mm256_add_epi32(_mm256_madd_epi16(top, wTop), _mm256_madd_epi16(bottom, wBottom)),
                               2 * kWeightBits);
      if (r.alpha != 255) s[c] = timesEach(s[c], alpha);
    }
    uint32_t* out = row.out + i;
    const __m256i d = _mm256_maskload_epi32(reinterpret_cast<const int*>(out), live);
    const __m256i keep = _mm256_sub_epi32(ff, s[3]);  // what of the pixel below shows through
    __m256i laid = zero;
    for (int c = 0; c < 4; ++c) {
      const __m256i below = timesEach(channelOf(d, 8 * c), keep);
      laid = _mm256_or_si256(laid, _mm256_slli_epi32(_mm256_min_epi32(_mm256_add_epi32(below, s[c]), ff), 8 * c));
    }
    _mm256_maskstore_epi32(reinterpret_cast<int*>(out), live, laid);
  }
}

// The box's rows, each walked by `rowWalk` over the steps that may read the raster. Made whole
// for each walk, so that what a row sets up once (the raster's bounds, the alpha) is set up
// once a box: falling pieces are small, a few rows of a few dozen pixels each.
struct BoxWalk {
  uint32_t* dst;
  int dstStride, bx, by, bw, bh, targetTop;
  const pixman_transform& toRaster;
};

template <typename Row>
inline void walkBox(const BoxWalk& box, const RasterView& view, Row rowWalk) {
  const int w = view.w, h = view.h, bx = box.bx, bw = box.bw;
  const pixman_transform& toRaster = box.toRaster;
  const pixman_fixed_t ux = toRaster.matrix[0][0], uy = toRaster.matrix[1][0];
  const double perX = ux ? 1.0 / ux : 0, perY = uy ? 1.0 / uy : 0;
  for (int row = box.by; row < box.by + box.bh; ++row) {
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
    reach(x0, ux, perX, -pixman_fixed_1, double(w) * pixman_fixed_1, bw, first, end);
    reach(y0, uy, perY, -pixman_fixed_1, double(h) * pixman_fixed_1, bw, first, end);
    if (first >= end) continue;
    rowWalk(RowWalk{box.dst + size_t(row - box.targetTop) * box.dstStride + bx, first, end, x0, y0, ux, uy}, view);
  }
}

void boxOneByOne(const BoxWalk& box, const RasterView& view) { walkBox(box, view, rowOneByOne); }
// (Flattened: the row walk is inlined into the row loop.)
__attribute__((target("avx2"), flatten)) void boxEightAtOnce(const BoxWalk& box, const RasterView& view) {
  walkBox(box, view, rowEightAtOnce);
}

bool eightAtOnce() {
  static const bool avx2 = __builtin_cpu_supports("avx2");
  return avx2;
}
}  // namespace

void drawTurned(pixman_image_t* target, pixman_image_t* raster, const pixman_transform& toRaster, int alpha, int bx, int by,
                int bw, int bh, int targetTop, TurnedWalk walk) {
  if (alpha <= 0) return;
  const RasterView view{pixman_image_get_data(raster), pixman_image_get_stride(raster) / 4, pixman_image_get_width(raster),
                        pixman_image_get_height(raster), static_cast<uint32_t>(std::min(alpha, 255))};
  const BoxWalk box{pixman_image_get_data(target), pixman_image_get_stride(target) / 4, bx, by, bw, bh, targetTop, toRaster};
  if (walk == TurnedWalk::Best && eightAtOnce()) boxEightAtOnce(box, view);
  else boxOneByOne(box, view);
}

}  // namespace kavela
