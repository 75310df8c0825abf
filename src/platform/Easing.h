#pragma once
#include <cmath>
#include <numbers>

namespace kavela {

// Penner's easing equations: t = elapsed, b = begin, c = change, d = duration.
enum class Ease { Linear, QuadIn, QuadOut, ElasticOut };

inline double ease(Ease kind, double t, double b, double c, double d) {
  switch (kind) {
    case Ease::Linear: return c * t / d + b;
    case Ease::QuadIn: t /= d; return c * t * t + b;
    case Ease::QuadOut: t /= d; return -c * t * (t - 2) + b;
    case Ease::ElasticOut: {
      if (t == 0) return b;
      t /= d;
      if (t == 1) return b + c;
      double p = d * 0.3;  // default period
      double a = c;        // default amplitude: the change
      double s = p / 4;
      return a * std::pow(2, -10 * t) * std::sin((t * d - s) * (2 * std::numbers::pi) / p) + c + b;
    }
  }
  return b + c;
}

}  // namespace kavela
