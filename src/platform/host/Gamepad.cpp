/*
 * Turns SDL's game controller events into key presses handed to the caller's callback. Controllers
 * are opened when SDL reports them added, and closed when it reports them removed or when this
 * object is destroyed. Buttons map straight to a key with modifiers, while the left stick goes
 * through stick(), which remembers the tilt per axis so that one push gives one press.
 */
#include "platform/host/Gamepad.h"

#include <SDL.h>

namespace kavela {

namespace {
// A stick counts as pushed past this far and as back once under the lower mark, so it steps
// the focus once per push.
constexpr int kPushed = 16000, kBack = 8000;
}

// When SDL refuses the subsystem, on_ stays false and the destructor leaves out the matching quit.
Gamepad::Gamepad() : on_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

Gamepad::~Gamepad() {
  // The controllers are closed before their subsystem is shut down.
  for (auto& [id, controller] : open_) SDL_GameControllerClose(static_cast<SDL_GameController*>(controller));
  if (on_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Gamepad::handle(const SDL_Event& e, const Press& press) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // An added event carries a device index, but the later events carry an instance id, so the
      // map is keyed by the id.
      if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which))
        open_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = open_.find(e.cdevice.which); it != open_.end()) {
        SDL_GameControllerClose(static_cast<SDL_GameController*>(it->second));
        open_.erase(it);
      }
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
      switch (e.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: press(SDLK_UP, 0); break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: press(SDLK_DOWN, 0); break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: press(SDLK_LEFT, 0); break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: press(SDLK_RIGHT, 0); break;
        case SDL_CONTROLLER_BUTTON_A: press(SDLK_RETURN, 0); break;
        case SDL_CONTROLLER_BUTTON_B: press(SDLK_ESCAPE, 0); break;
        case SDL_CONTROLLER_BUTTON_X: press(SDLK_z, KMOD_LCTRL); break;
        case SDL_CONTROLLER_BUTTON_Y: press(SDLK_z, KMOD_LCTRL | KMOD_LSHIFT); break;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: press(SDLK_TAB, KMOD_LSHIFT); break;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: press(SDLK_TAB, 0); break;
        case SDL_CONTROLLER_BUTTON_BACK: press(SDLK_F1, 0); break;
        case SDL_CONTROLLER_BUTTON_START: press(SDLK_F11, 0); break;
        default: break;
      }
      return true;
    case SDL_CONTROLLERAXISMOTION:
      stick(e.caxis.which, e.caxis.axis, e.caxis.value, press);
      return true;
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERDEVICEREMAPPED:
      return true;
    default:
      return false;
  }
}

void Gamepad::stick(int controller, int axis, int value, const Press& press) {
  if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
  // Controller and axis share one key: controller 3 with axis 1 gives 3 * 256 + 1 = 769. A new
  // entry starts at 0, the centre.
  int& tilt = tilted_[(static_cast<long long>(controller) << 8) | axis];
  // For readings of 17000, 12000, 7000 and 17000, the first presses, the second does nothing, the
  // third recentres and the last presses again.
  if (tilt != 0) {
    if (value > -kBack && value < kBack) tilt = 0;
    return;
  }
  if (value >= kPushed) tilt = 1;
  else if (value <= -kPushed) tilt = -1;
  else return;
  bool across = axis == SDL_CONTROLLER_AXIS_LEFTX;
  press(across ? (tilt > 0 ? SDLK_RIGHT : SDLK_LEFT) : (tilt > 0 ? SDLK_DOWN : SDLK_UP), 0);
}

}  // namespace kavela
