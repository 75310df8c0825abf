#pragma once
#include <string>

#include "platform/Signal.h"

namespace kavela {

class SpeechService;

// Self-voicing: while it is on, the game says what the player reaches and what a tap did,
// through the desktop's speech service. Every line spoken is also a debug line
// "speak: LINE", so that scripts and tests can read what was said (also where no service
// can be heard). Off at start.
class Voice {
 public:
  static Voice& current();  // always open

  bool on() const { return on_; }
  // Turning it on says so; turning it off says so before it falls silent.
  void setOn(bool on);
  void toggle() { setOn(!on_); }
  // Says `line` (cutting off the line before) while self-voicing is on; an empty line is
  // not spoken.
  void say(const std::string& line);
  // The same line said again within a short while is the same news (the ring and the pointer
  // reaching the same card): said once.
  void sayOnce(const std::string& line);

  // Told when self-voicing is turned on or off.
  Signal<bool> onChanged;

 private:
  Voice() = default;
  bool on_ = false;
  std::string last_;
  double lastAt_ = -1e9;
};

// The words of turning self-voicing on and off, in the game's language.
std::string selfVoicingLine(bool on);

}  // namespace kavela
