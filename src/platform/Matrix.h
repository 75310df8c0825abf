/*
 * Plane geometry in doubles: points, rectangles and affine transforms. Rectangles with no positive
 * area count as empty, and the set operations rely on that.
 */
#pragma once
#include <cmath>

namespace kavela {

struct Point {
  double x = 0, y = 0;
};

struct Rect {
  double x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  // Left and top edges are inside, right and bottom ones outside, so a point on a shared edge
  // belongs to one neighbour only.
  bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }
  Rect united(const Rect& o) const {
    // An empty box adds nothing, so its position must not stretch the result.
    if (empty()) return o;
    if (o.empty()) return *this;
    double l = std::fmin(x, o.x), t = std::fmin(y, o.y);
    return {l, t, std::fmax(right(), o.right()) - l, std::fmax(bottom(), o.bottom()) - t};
  }
  Rect intersected(const Rect& o) const {
    double l = std::fmax(x, o.x), t = std::fmax(y, o.y);
    double r = std::fmin(right(), o.right()), b = std::fmin(bottom(), o.bottom());
    // Boxes that merely touch share no area and give the empty rectangle.
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
  }
  bool intersects(const Rect& o) const { return !intersected(o).empty(); }
  bool operator==(const Rect&) const = default;
};

// An affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty (Cairo's layout).
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // this applied after `inner` (inner first).
  Matrix operator*(const Matrix& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Matrix inverted() const {
    double det = a * d - b * c;
    // A flattened transform, such as a scale of 0, has no inverse; the all-zero matrix sends every
    // point to (0, 0).
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }
  // The upright box around the four mapped corners. A quarter turn (a 0, b 1, c -1, d 0) takes {0,
  // 0, 10, 4} to {-4, 0, 4, 10}.
  Rect mapRect(const Rect& r) const {
    Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                  apply({r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (auto& q : p) {
      l = std::fmin(l, q.x);
      t = std::fmin(t, q.y);
      rr = std::fmax(rr, q.x);
      bb = std::fmax(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
  }
  bool operator==(const Matrix&) const = default;
};

}  // namespace kavela
