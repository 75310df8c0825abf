#pragma once
#include <functional>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/host/Options.h"

namespace kavela {

class DisplayObject;

// What the game gives the host: its document root, and its shared state for script dumps.
struct Game {
  std::function<std::unique_ptr<DisplayObject>()> makeRoot;
  std::function<nlohmann::json(DisplayObject& root)> state;
};

// Runs the game: sets up the outside facilities, adds the document root to the stage and
// plays ticks at 30 a second (as fast as possible headless) until the game exits, the window
// closes or a headless script ends. Returns the process exit code.
int runGame(int argc, char** argv, const Game& game);

}  // namespace kavela
