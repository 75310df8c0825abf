#pragma once
#include <nlohmann/json.hpp>

namespace kavela {

class Main;

// The game's shared state as JSON, for script dumps: the root's fields and the look.
nlohmann::json gameState(const Main& root);

}  // namespace kavela
