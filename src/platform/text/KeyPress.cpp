/*
 * Turns a key's name into a key with modifier flags and back. Since name() writes the modifiers in
 * one fixed order, "Shift+Ctrl+z" comes back as "Ctrl+Shift+Z".
 */
#include "platform/text/KeyPress.h"

#include <algorithm>
#include <cctype>

namespace kavela {

namespace {
constexpr const char* kNamedKeys[] = {"Return", "BackSpace", "Escape", "Left", "Right", "Up", "Down", "Tab", "space", "F1", "F6", "Delete", "Home", "End"};
}

std::optional<KeyPress> KeyPress::parse(const std::string& name) {
  KeyPress press;
  size_t from = 0;
  for (size_t plus; (plus = name.find('+', from)) != std::string::npos; from = plus + 1) {
    const std::string modifier = name.substr(from, plus - from);
    bool* flag = modifier == "Ctrl" ? &press.ctrl : modifier == "Shift" ? &press.shift : modifier == "Alt" ? &press.alt : nullptr;
    // An unknown modifier, or one given twice, makes the whole name invalid.
    if (!flag || *flag) return std::nullopt;
    *flag = true;
  }
  // What follows the last plus is the key; for "Ctrl+" it is empty, which matches no named key and
  // gives nullopt.
  std::string key = name.substr(from);
  if (key.size() == 1 && std::isalpha(static_cast<unsigned char>(key[0]))) {
    press.key = std::string(1, char(std::toupper(static_cast<unsigned char>(key[0]))));
    return press;
  }
  if (std::find(std::begin(kNamedKeys), std::end(kNamedKeys), key) == std::end(kNamedKeys)) return std::nullopt;
  press.key = key;
  return press;
}

std::string KeyPress::name() const {
  return std::string(ctrl ? "Ctrl+" : "") + (shift ? "Shift+" : "") + (alt ? "Alt+" : "") + key;
}

}  // namespace kavela
