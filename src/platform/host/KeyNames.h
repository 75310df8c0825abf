#pragma once
#include <string>

namespace kavela {

// The game's name of a key pressed in the window (see KeyPress), with the modifiers held:
// "Return", "Shift+Tab", "Ctrl+Z"... Empty for a key the game leaves alone (letters without
// Ctrl are typing, not keys).
std::string gameKeyName(int sdlKeycode, int sdlModifiers);

}  // namespace kavela
