/*
 * Maps an SDL keycode and its modifier bits to the text name the game uses, or to an empty string.
 * The table of named keys is asked first, and letters are considered after it.
 */
#include "platform/host/KeyNames.h"

#include <SDL.h>

namespace kavela {

namespace {
const char* namedKey(int keycode) {
  switch (keycode) {
    case SDLK_RETURN: case SDLK_KP_ENTER: return "Return";
    case SDLK_BACKSPACE: return "BackSpace";
    case SDLK_ESCAPE: return "Escape";
    case SDLK_LEFT: return "Left";
    case SDLK_RIGHT: return "Right";
    case SDLK_UP: return "Up";
    case SDLK_DOWN: return "Down";
    case SDLK_TAB: return "Tab";
    case SDLK_SPACE: return "space";
    case SDLK_F1: return "F1";
    case SDLK_F6: return "F6";
    case SDLK_DELETE: return "Delete";
    case SDLK_HOME: return "Home";
    case SDLK_END: return "End";
    default: return nullptr;
  }
}
}  // namespace

// A letter is a key with Ctrl, else typing; Shift+V alone (self-voicing) is a key too.
std::string gameKeyName(int keycode, int modifiers) {
  std::string key;
  // Named keys pass with or without modifiers; a letter depends on them.
  if (const char* named = namedKey(keycode)) key = named;
  else if (keycode >= SDLK_a && keycode <= SDLK_z && ((modifiers & KMOD_CTRL) || (keycode == SDLK_v && (modifiers & KMOD_SHIFT)))) key = std::string(1, char('A' + (keycode - SDLK_a)));
  else return "";
  // The prefixes keep a fixed order whichever modifier was pressed first: z with left Ctrl and
  // left Shift gives "Ctrl+Shift+Z".
  return std::string(modifiers & KMOD_CTRL ? "Ctrl+" : "") + (modifiers & KMOD_SHIFT ? "Shift+" : "") +
         (modifiers & KMOD_ALT ? "Alt+" : "") + key;
}

}  // namespace kavela
