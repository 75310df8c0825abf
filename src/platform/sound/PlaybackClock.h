#pragma once
#include <algorithm>
#include <limits>

namespace kavela {

// Where one playback of a sound stands by the clock, in milliseconds from the sound's start
// (play-throughs counted on), and when it ends. A held playback (the window away) stands
// still and ends never until it is let go.
class PlaybackClock {
 public:
  // `startMs` into the sound, ending at `endMs` into it (its length times its play-throughs).
  PlaybackClock(double startMs, double endMs, double nowMs)
      : startMs_(startMs), endMs_(std::max(endMs, startMs)), startedAt_(nowMs) {}

  double positionMs(double nowMs) const {
    double at = heldAt_ >= 0 ? heldAt_ : nowMs;
    return std::min(startMs_ + (at - startedAt_), endMs_);
  }
  double endMs() const { return endMs_; }
  // The clock's time of the end, or infinity while held.
  double endsAtMs() const {
    return heldAt_ >= 0 ? std::numeric_limits<double>::infinity() : startedAt_ + (endMs_ - startMs_);
  }
  bool ended(double nowMs) const { return nowMs >= endsAtMs(); }

  void hold(double nowMs) {
    if (heldAt_ < 0) heldAt_ = nowMs;
  }
  void release(double nowMs) {
    if (heldAt_ < 0) return;
    startedAt_ += nowMs - heldAt_;
    heldAt_ = -1;
  }
  bool held() const { return heldAt_ >= 0; }

 private:
  double startMs_;
  double endMs_;
  double startedAt_;
  double heldAt_ = -1;
};

}  // namespace kavela
