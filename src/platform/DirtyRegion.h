#pragma once
#include <cstdint>
#include <vector>

#include "platform/Matrix.h"

namespace kavela {

// The parts of a frame to redraw. Changed boxes mark the tiles of a grid over the frame (8
// pixels square up to 2048 pixels a side, larger tiles for larger frames: at most 256 x 256
// tiles); merge() turns the marked tiles into rectangles, runs of tiles on each row joined
// into rectangles down the rows. So the area redrawn follows the area changed, however
// many changes there are and however far apart, and no pixel is in two rectangles. A rectangle
// grows down over every row that marks all its columns, so a large change stays a few large
// rectangles when small ones touch its edges.
class DirtyRegion {
 public:
  // A frame never has more rectangles: with more, the runs of a row join across the narrowest
  // gaps first (at most 256 rows, so there is always a way).
  static constexpr int kMaxRects = 512;

  // The frame is width x height pixels; forgets every mark. Allocates, the rest does not.
  void resize(int width, int height);
  void clear();
  // Marks the tiles that the part of `r` inside `bounds` (and the frame) touches.
  void add(const Rect& r, const Rect& bounds);
  // Turns the marks into rectangles (after the last add of a frame).
  void merge();

  int count() const { return int(rects_.size()); }
  bool empty() const { return rects_.empty(); }
  const Rect& rect(int i) const { return rects_[size_t(i)]; }
  const Rect* begin() const { return rects_.data(); }
  const Rect* end() const { return rects_.data() + rects_.size(); }
  int tileSize() const { return tile_; }
  // The part of rectangle i that the boxes added reach (whole pixels): what a present must
  // show of it, the rest is drawn again as it was.
  const Rect& reached(int i) const { return reached_[size_t(i)]; }

  // Whether every pixel of `box` inside the frame is in the region (then it can be drawn in one go).
  bool covers(const Rect& box) const;
  // Calls visit(rect) once for each rectangle that shares pixels with `box`, in no set order.
  template <class Visit>
  void forEachMeeting(const Rect& box, Visit&& visit) const;

 private:
  struct Run {
    int first, last, top, bottom;  // tile columns and rows, inclusive
  };
  void build(int join);
  int runsOf(const uint64_t* bits, int row, Run* out) const;
  static uint64_t bitsOf(int word, int c0, int c1);
  bool tileSpan(const Rect& r, int& c0, int& c1, int& r0, int& r1) const;

  int width_ = 0, height_ = 0, tile_ = 8, shift_ = 3, columns_ = 0, rows_ = 0, words_ = 0;
  int firstRow_ = 0, lastRow_ = -1;  // rows with a mark
  std::vector<uint64_t> marks_;  // words_ per row, a bit per tile
  std::vector<Run> runs_;
  std::vector<int> open_, next_;  // runs that may grow a row, left to right
  std::vector<Rect> rects_;      // in pixels, ordered by their top row
  std::vector<Rect> reached_;    // per rectangle
  std::vector<Rect> boxes_;      // the boxes added (in whole pixels), while they fit
  bool tooManyBoxes_ = false;
  std::vector<int> rowFirst_;    // runs_[rowFirst_[r], rowFirst_[r + 1]) start on row r
  std::vector<int> coverFirst_;  // cover_[coverFirst_[r], coverFirst_[r + 1]) cover row r
  std::vector<int> cover_, coverAt_;
};

template <class Visit>
void DirtyRegion::forEachMeeting(const Rect& box, Visit&& visit) const {
  int c0, c1, r0, r1;
  if (rects_.empty() || !tileSpan(box, c0, c1, r0, r1)) return;
  // The rectangles over the box's top row, then those that start on each row below it.
  for (int k = coverFirst_[size_t(r0)]; k < coverFirst_[size_t(r0) + 1]; ++k) {
    int i = cover_[size_t(k)];
    const Run& run = runs_[size_t(i)];
    if (run.first <= c1 && run.last >= c0) visit(rects_[size_t(i)]);
  }
  for (int r = r0 + 1; r <= r1; ++r)
    for (int i = rowFirst_[size_t(r)]; i < rowFirst_[size_t(r) + 1]; ++i) {
      const Run& run = runs_[size_t(i)];
      if (run.first <= c1 && run.last >= c0) visit(rects_[size_t(i)]);
    }
}

}  // namespace kavela
