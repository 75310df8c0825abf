#include "platform/DirtyRegion.h"

namespace kavela {

namespace {
double area(const Rect& a) { return a.width * a.height; }
}  // namespace

void DirtyRegion::add(const Rect& r, const Rect& bounds) {
  Rect box = r.intersected(bounds);
  if (box.empty()) return;
  for (int i = 0; i < count_; ++i)
    if (rects_[i].intersects(box)) {
      rects_[i] = rects_[i].united(box);
      return;
    }
  if (count_ < kMaxRects) {
    rects_[count_++] = box;
    return;
  }
  // Full: the box joins the rectangle that grows the least by taking it.
  int best = 0;
  double bestExtra = 1e300;
  for (int i = 0; i < count_; ++i) {
    double extra = area(rects_[i].united(box)) - area(rects_[i]);
    if (extra < bestExtra) {
      bestExtra = extra;
      best = i;
    }
  }
  rects_[best] = rects_[best].united(box);
}

void DirtyRegion::merge() {
  // A grown rectangle may meet one before it in the list: repeat until no two meet.
  for (bool joined = true; joined;) {
    joined = false;
    for (int i = 0; i < count_; ++i)
      for (int j = i + 1; j < count_; ++j)
        if (rects_[i].intersects(rects_[j])) {
          rects_[i] = rects_[i].united(rects_[j]);
          rects_[j--] = rects_[--count_];
          joined = true;
        }
  }
}

}  // namespace kavela
