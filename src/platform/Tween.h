#pragma once
#include <memory>

#include "platform/Easing.h"
#include "platform/Property.h"
#include "platform/Signal.h"

namespace kavela {

class DisplayObject;

// Animates one numeric property of an element over a number of ticks. The property takes
// its start value the moment the tween is created. The stage keeps a running tween alive;
// the game keeps a reference only to change it or to hear its end.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  static std::shared_ptr<Tween> start(DisplayObject& target, Property property, Ease ease, double from,
                                      double to, int frames);
  Tween(DisplayObject& target, Property property, Ease ease, double from, double to, int frames);

  void setEnd(double value) { change_ = value - begin_; }
  void setFrames(int frames) { frames_ = frames > 0 ? frames : 1; }
  double end() const { return begin_ + change_; }
  int frames() const { return frames_; }
  bool running() const { return running_; }
  void stop();
  DisplayObject* target() const { return target_; }

  Signal<> onComplete;

  // One tick of the animation (called by the stage).
  void step();
  void targetGone() { target_ = nullptr; running_ = false; }

 private:
  void set(double v);
  DisplayObject* target_;
  Property property_;
  Ease ease_;
  double begin_, change_;
  int frames_, elapsed_ = 0;
  bool running_ = true;
};

}  // namespace kavela
