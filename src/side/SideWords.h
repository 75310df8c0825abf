#pragma once
#include <string>

namespace kavela {

// The panel's words, in the language the art's words are shown in.
struct SideWords {
  static std::string of(const std::string& key);
};

}  // namespace kavela
