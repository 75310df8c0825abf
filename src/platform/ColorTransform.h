#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kavela {

// Per-channel multiplier and offset. Every channel value c (0..255, unpremultiplied) of every
// pixel an element draws becomes c * multiplier + offset, clamped to 0..255.
struct ColorTransform {
  double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
  double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

  static ColorTransform rgb(double rm, double gm, double bm, double ro, double go, double bo) {
    return {rm, gm, bm, 1, ro, go, bo, 0};
  }
  bool isIdentity() const { return *this == ColorTransform{}; }
  bool operator==(const ColorTransform&) const = default;

  static uint8_t channel(double c, double m, double o) {
    return static_cast<uint8_t>(std::clamp(std::lround(c * m + o), 0L, 255L));
  }

  // Applies the transform to one premultiplied ARGB32 pixel.
  uint32_t apply(uint32_t argb) const {
    double a = argb >> 24;
    double r = (argb >> 16) & 0xff, g = (argb >> 8) & 0xff, b = argb & 0xff;
    if (a > 0) {  // unpremultiply
      r = r * 255 / a;
      g = g * 255 / a;
      b = b * 255 / a;
    }
    uint32_t na = channel(a, alphaMultiplier, alphaOffset);
    if (na == 0) return 0;
    auto pm = [na](uint8_t c) { return static_cast<uint32_t>((c * na + 127) / 255); };
    return na << 24 | pm(channel(r, redMultiplier, redOffset)) << 16 |
           pm(channel(g, greenMultiplier, greenOffset)) << 8 | pm(channel(b, blueMultiplier, blueOffset));
  }

  // The transform of a child inside a parent: this (inner) first, then outer.
  ColorTransform then(const ColorTransform& outer) const {
    ColorTransform r;
    r.redMultiplier = redMultiplier * outer.redMultiplier;
    r.greenMultiplier = greenMultiplier * outer.greenMultiplier;
    r.blueMultiplier = blueMultiplier * outer.blueMultiplier;
    r.alphaMultiplier = alphaMultiplier * outer.alphaMultiplier;
    r.redOffset = redOffset * outer.redMultiplier + outer.redOffset;
    r.greenOffset = greenOffset * outer.greenMultiplier + outer.greenOffset;
    r.blueOffset = blueOffset * outer.blueMultiplier + outer.blueOffset;
    r.alphaOffset = alphaOffset * outer.alphaMultiplier + outer.alphaOffset;
    return r;
  }
};

}  // namespace kavela
