#pragma once
#include <optional>
#include <string>

namespace kavela {

// A key pressed with its modifiers, named as the game names keys: "Return", "BackSpace",
// "Escape", "Left", "Right", "Up", "Down", "Tab", "space", "F1", "Delete", "Home", "End" or a
// letter "A".."Z", after
// "Ctrl+", "Shift+", "Alt+" in this order ("Ctrl+Shift+Z", "Shift+Tab").
struct KeyPress {
  std::string key;
  bool ctrl = false;
  bool shift = false;
  bool alt = false;

  // Reads a key name; empty for a key the game does not know. Modifiers may come in any
  // order and letters in either case.
  static std::optional<KeyPress> parse(const std::string& name);
  std::string name() const;
  bool plain() const { return !ctrl && !shift && !alt; }
  bool operator==(const KeyPress&) const = default;
};

}  // namespace kavela
