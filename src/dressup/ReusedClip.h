#pragma once
#include <memory>
#include <string>

#include "platform/Clip.h"

namespace kavela {

// A clip that a screen creates once and shows now and then, such as the photo flash: the
// screen keeps it while it is out of the display tree, the tree owns it while it is in.
class ReusedClip {
 public:
  explicit ReusedClip(const std::string& symbol);
  ReusedClip(const ReusedClip&) = delete;
  ReusedClip& operator=(const ReusedClip&) = delete;

  Clip& clip() { return *clip_; }
  bool added() const { return !kept_; }
  // Adds it to `parent` above everything there, at (x, y).
  void addTo(DisplayObject& parent, double x, double y);
  // Takes it out of the display tree again; the screen keeps it for the next time.
  void remove();

 private:
  Clip* clip_;
  std::unique_ptr<DisplayObject> kept_;
};

}  // namespace kavela
