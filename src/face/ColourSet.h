#pragma once
#include <string>

#include "platform/Clip.h"

namespace kavela {

// One colour of a row of the colour editor: it shows its on frame while its colour is the
// chosen one and its off frame otherwise, and holds the button that chooses it.
class ColourSet : public Clip {
 public:
  ColourSet(const std::string& symbol, const std::string& buttonName, std::string onFrame, std::string offFrame);

  Clip& button;

  bool isOn() const { return frameLabel() == onFrame_; }
  void showOn() { gotoAndStop(onFrame_); }
  void showOff() { gotoAndStop(offFrame_); }

 private:
  std::string onFrame_, offFrame_;
};

}  // namespace kavela
