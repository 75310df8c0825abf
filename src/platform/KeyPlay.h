#pragma once
#include <functional>

#include "platform/FocusRing.h"
#include "platform/Signal.h"

namespace kavela {

class KeyHelp;
struct KeyPress;

// The game played from the keyboard, and from a game controller, whose presses the window
// hands over as keys: Tab and the arrows move the focus ring, Enter and Space tap what it
// holds, Esc taps the close button of whatever is open, F1 shows or hides the keys' help.
// Every key acts through a real tap, so the game's locks and sounds hold. Keys reach it only
// while no text field has the focus.
class KeyPlay {
 public:
  // `closeButton` names the close button of what is open now (nullptr: nothing is open).
  KeyPlay(Stage& stage, DisplayObject& layer, std::function<DisplayObject*()> closeButton);
  ~KeyPlay();
  KeyPlay(const KeyPlay&) = delete;
  KeyPlay& operator=(const KeyPlay&) = delete;

  void press(const KeyPress& key);
  FocusRing& ring() { return ring_; }
  bool helpShown() const;
  // While the keys play the panel beside the stage, the ring and the help leave them alone.
  static void setKeysBeside(bool beside) { keysBeside_ = beside; }
  static bool keysBeside() { return keysBeside_; }

 private:
  void toggleHelp();

  Stage& stage_;
  DisplayObject& layer_;
  std::function<DisplayObject*()> closeButton_;
  FocusRing ring_;
  KeyHelp* help_ = nullptr;
  Connection keys_, helpGone_, switched_;
  static inline bool keysBeside_ = false;
};

}  // namespace kavela
