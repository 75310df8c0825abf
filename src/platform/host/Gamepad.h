#pragma once
#include <functional>
#include <map>

union SDL_Event;

namespace kavela {

// The game controllers plugged in, opened as SDL announces them, and their input as keys of
// the keyboard: the d-pad or the left stick are the arrow keys, A is Return and B is Escape.
class Gamepad {
 public:
  Gamepad();
  ~Gamepad();
  Gamepad(const Gamepad&) = delete;
  Gamepad& operator=(const Gamepad&) = delete;

  // Takes a controller event (false for any other event); a press comes out as an SDL keycode.
  bool handle(const SDL_Event& e, const std::function<void(int keycode)>& press);

 private:
  void stick(int controller, int axis, int value, const std::function<void(int)>& press);

  bool on_ = false;
  std::map<int, void*> open_;        // SDL instance id -> SDL_GameController*
  std::map<long long, int> tilted_;  // (controller, axis) -> -1, 0, 1: where the stick points
};

}  // namespace kavela
