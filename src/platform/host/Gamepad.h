#pragma once
#include <functional>
#include <map>

union SDL_Event;

namespace kavela {

// The game controllers plugged in, opened as SDL announces them, and their input as keys of
// the keyboard: the d-pad or the left stick are the arrow keys, A is Return, B is Escape, X
// undoes (Ctrl+Z), Y redoes (Ctrl+Shift+Z), the shoulder buttons go back and on in reading
// order (Shift+Tab, Tab), Back shows the keys (F1) and Start toggles fullscreen (F11).
class Gamepad {
 public:
  Gamepad();
  ~Gamepad();
  Gamepad(const Gamepad&) = delete;
  Gamepad& operator=(const Gamepad&) = delete;

  using Press = std::function<void(int keycode, int modifiers)>;
  // Takes a controller event (false for any other event); a press comes out as an SDL keycode
  // with SDL's modifier bits.
  bool handle(const SDL_Event& e, const Press& press);
  bool anyConnected() const { return !open_.empty(); }

 private:
  void stick(int controller, int axis, int value, const Press& press);

  bool on_ = false;
  std::map<int, void*> open_;        // SDL instance id -> SDL_GameController*
  std::map<long long, int> tilted_;  // (controller, axis) -> -1, 0, 1: where the stick points
};

}  // namespace kavela
