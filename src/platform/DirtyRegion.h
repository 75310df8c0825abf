#pragma once
#include "platform/Matrix.h"

namespace kavela {

// The rectangles of a frame to redraw, in device pixels, merged as they come so that no pixel
// is drawn twice. At most kMaxRects are kept; past that a new box joins the rectangle that
// grows least by taking it, so many small changes far apart never become one whole-frame box.
class DirtyRegion {
 public:
  static constexpr int kMaxRects = 64;

  void clear() { count_ = 0; }
  // Adds the part of `r` inside `bounds`.
  void add(const Rect& r, const Rect& bounds);
  // Joins the rectangles that overlap after adding, so each pixel is in at most one.
  void merge();

  int count() const { return count_; }
  bool empty() const { return count_ == 0; }
  const Rect& rect(int i) const { return rects_[i]; }
  const Rect* begin() const { return rects_; }
  const Rect* end() const { return rects_ + count_; }

 private:
  Rect rects_[kMaxRects];
  int count_ = 0;
};

}  // namespace kavela
