#pragma once
#include <string>

#include "platform/Clip.h"

namespace kavela {

// A guide arrow whose looping timeline restarts its inner animation in step with its own
// loop, whatever the inner animation's length.
class PulsingButton : public Clip {
 protected:
  explicit PulsingButton(const std::string& symbol) : Clip(symbol) {}
  void pulse(Clip& inner);
};

class NextButton1 : public PulsingButton {
 public:
  NextButton1();
  Clip& animeNext1;
};

class NextButton2 : public PulsingButton {
 public:
  NextButton2();
  Clip& animeNext2;
};

class BackButton1 : public PulsingButton {
 public:
  BackButton1();
  Clip& animeBackButton1;
};

}  // namespace kavela
