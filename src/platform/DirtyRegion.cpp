#include "platform/DirtyRegion.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace kavela {

namespace {
constexpr int kMaxTiles = 256;  // a side
constexpr int kMaxWords = kMaxTiles / 64;
constexpr size_t kMaxBoxes = 4096;  // more, and a present shows whole rectangles
}  // namespace

void DirtyRegion::resize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  shift_ = 3;
  while ((width_ > kMaxTiles << shift_) || (height_ > kMaxTiles << shift_)) ++shift_;
  tile_ = 1 << shift_;
  columns_ = (width_ + tile_ - 1) >> shift_;
  rows_ = (height_ + tile_ - 1) >> shift_;
  words_ = (columns_ + 63) / 64;
  marks_.assign(size_t(rows_) * words_, 0);
  size_t tiles = size_t(rows_) * columns_;
  runs_.clear();
  runs_.reserve(tiles);
  open_.reserve(size_t(columns_));
  next_.reserve(size_t(columns_));
  rects_.clear();
  rects_.reserve(tiles);
  reached_.clear();
  reached_.reserve(tiles);
  boxes_.clear();
  boxes_.reserve(kMaxBoxes);
  tooManyBoxes_ = false;
  rowFirst_.assign(size_t(rows_) + 1, 0);
  coverFirst_.assign(size_t(rows_) + 1, 0);
  cover_.reserve(tiles);
  coverAt_.reserve(size_t(rows_));
  firstRow_ = rows_;
  lastRow_ = -1;
}

void DirtyRegion::clear() {
  if (lastRow_ >= firstRow_)
    std::fill(marks_.begin() + std::ptrdiff_t(firstRow_) * words_, marks_.begin() + std::ptrdiff_t(lastRow_ + 1) * words_, 0);
  firstRow_ = rows_;
  lastRow_ = -1;
  runs_.clear();
  rects_.clear();
  reached_.clear();
  boxes_.clear();
  tooManyBoxes_ = false;
}

// The tiles under the whole pixels of `r` inside the frame.
bool DirtyRegion::tileSpan(const Rect& r, int& c0, int& c1, int& r0, int& r1) const {
  double l = std::max(r.x, 0.0), t = std::max(r.y, 0.0);
  double rr = std::min(r.right(), double(width_)), b = std::min(r.bottom(), double(height_));
  if (!(rr > l && b > t)) return false;  // also false for NaN
  int x0 = int(l), y0 = int(t), x1 = int(std::ceil(rr)), y1 = int(std::ceil(b));
  c0 = x0 >> shift_;
  c1 = (x1 - 1) >> shift_;
  r0 = y0 >> shift_;
  r1 = (y1 - 1) >> shift_;
  return true;
}

// The bits of tile columns c0 to c1 in word `word` of a row.
uint64_t DirtyRegion::bitsOf(int word, int c0, int c1) {
  int from = std::max(c0 - word * 64, 0), to = std::min(c1 - word * 64, 63);
  return (to == 63 ? ~0ull : (1ull << (to + 1)) - 1) & ~((1ull << from) - 1);
}

void DirtyRegion::add(const Rect& r, const Rect& bounds) {
  int c0, c1, r0, r1;
  Rect box = r.intersected(bounds);
  if (!tileSpan(box, c0, c1, r0, r1)) return;
  if (boxes_.size() < boxes_.capacity()) {
    double x = std::floor(std::max(box.x, 0.0)), y = std::floor(std::max(box.y, 0.0));
    boxes_.push_back({x, y, std::ceil(std::min(box.right(), double(width_))) - x,
                      std::ceil(std::min(box.bottom(), double(height_))) - y});
  } else {
    tooManyBoxes_ = true;
  }
  firstRow_ = std::min(firstRow_, r0);
  lastRow_ = std::max(lastRow_, r1);
  for (int w = c0 >> 6; w <= c1 >> 6; ++w) {
    uint64_t bits = bitsOf(w, c0, c1);
    uint64_t* word = marks_.data() + size_t(r0) * words_ + w;
    for (int row = r0; row <= r1; ++row, word += words_) *word |= bits;
  }
}

bool DirtyRegion::covers(const Rect& box) const {
  int c0, c1, r0, r1;
  if (!tileSpan(box, c0, c1, r0, r1)) return true;
  for (int w = c0 >> 6; w <= c1 >> 6; ++w) {
    uint64_t bits = bitsOf(w, c0, c1);
    const uint64_t* word = marks_.data() + size_t(r0) * words_ + w;
    for (int row = r0; row <= r1; ++row, word += words_)
      if ((*word & bits) != bits) return false;
  }
  return true;
}

// The runs of set bits of a row of tiles, left to right.
int DirtyRegion::runsOf(const uint64_t* bits, int row, Run* out) const {
  int n = 0, start = -1;
  for (int w = 0; w < words_; ++w) {
    int at = 0;
    while (at < 64) {
      if (start < 0) {  // find the next marked tile
        uint64_t marked = bits[w] >> at;
        if (marked == 0) break;
        at += __builtin_ctzll(marked);
        start = w * 64 + at;
      }
      uint64_t unmarked = ~bits[w] >> at;  // find where the run ends
      if (unmarked == 0) break;            // it goes on into the next word
      at += __builtin_ctzll(unmarked);
      out[n++] = {start, w * 64 + at - 1, row, row};
      start = -1;
    }
  }
  if (start >= 0) out[n++] = {start, columns_ - 1, row, row};
  return n;
}

void DirtyRegion::build(int join) {
  runs_.clear();
  open_.clear();
  Run found[kMaxTiles / 2 + 1];
  uint64_t left[kMaxWords];
  for (int r = firstRow_; r <= lastRow_; ++r) {
    const uint64_t* marks = marks_.data() + size_t(r) * words_;
    std::copy(marks, marks + words_, left);
    if (join > 0) {
      // Gaps of `join` or fewer unmarked tiles between runs are redrawn with them.
      int n = runsOf(left, r, found);
      for (int k = 1; k < n; ++k)
        if (found[k].first - found[k - 1].last - 1 <= join)
          for (int w = (found[k - 1].last + 1) >> 6; w <= (found[k].first - 1) >> 6; ++w)
            left[w] |= bitsOf(w, found[k - 1].last + 1, found[k].first - 1);
    }
    // A rectangle of the rows above grows down a row when this row marks all its columns; what
    // is left on the row starts rectangles of its own.
    next_.clear();
    for (int i : open_) {
      Run& run = runs_[size_t(i)];
      bool whole = true;
      for (int w = run.first >> 6; w <= run.last >> 6 && whole; ++w) {
        uint64_t bits = bitsOf(w, run.first, run.last);
        whole = (left[w] & bits) == bits;
      }
      if (!whole) continue;
      for (int w = run.first >> 6; w <= run.last >> 6; ++w) left[w] &= ~bitsOf(w, run.first, run.last);
      run.bottom = r;
      next_.push_back(i);
    }
    int n = runsOf(left, r, found);
    for (int k = 0; k < n; ++k) {
      next_.push_back(int(runs_.size()));
      runs_.push_back(found[k]);
    }
    open_.swap(next_);
  }
}

void DirtyRegion::merge() {
  rects_.clear();
  if (lastRow_ < firstRow_) return;
  // Too many rectangles: join the runs of each row across ever wider gaps (at last a row is
  // one run), so the area grows only as much as it must.
  build(0);
  for (int join = 1; runs_.size() > size_t(kMaxRects); join = join < columns_ ? join * 2 + 1 : columns_) build(join);
  // The rectangles in pixels; the runs start on each row, and which of them cover each row.
  std::fill(rowFirst_.begin(), rowFirst_.end(), 0);
  std::fill(coverFirst_.begin(), coverFirst_.end(), 0);
  for (const Run& run : runs_) {
    int x = run.first << shift_, y = run.top << shift_;
    int right = std::min((run.last + 1) << shift_, width_), bottom = std::min((run.bottom + 1) << shift_, height_);
    rects_.push_back({double(x), double(y), double(right - x), double(bottom - y)});
    ++rowFirst_[size_t(run.top) + 1];
    for (int r = run.top; r <= run.bottom; ++r) ++coverFirst_[size_t(r) + 1];
  }
  for (int r = 0; r < rows_; ++r) {
    rowFirst_[size_t(r) + 1] += rowFirst_[size_t(r)];
    coverFirst_[size_t(r) + 1] += coverFirst_[size_t(r)];
  }
  cover_.resize(size_t(coverFirst_[size_t(rows_)]));
  coverAt_.assign(coverFirst_.begin(), coverFirst_.end() - 1);
  for (int i = 0; i < int(runs_.size()); ++i)
    for (int r = runs_[size_t(i)].top; r <= runs_[size_t(i)].bottom; ++r) cover_[size_t(coverAt_[size_t(r)]++)] = i;
  // What the boxes reach of each rectangle.
  if (tooManyBoxes_) {
    reached_ = rects_;
    return;
  }
  reached_.assign(rects_.size(), Rect{});
  for (const Rect& box : boxes_)
    forEachMeeting(box, [&](const Rect& r) {
      Rect& reach = reached_[size_t(&r - rects_.data())];
      reach = reach.united(box.intersected(r));
    });
}

}  // namespace kavela
