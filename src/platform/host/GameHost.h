#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/StageSetup.h"
#include "platform/host/Options.h"

namespace kavela {

class DisplayObject;
class PanelTree;

// What the game tells the host about itself: its stage, and the symbols whose art is
// rasterised on a worker while the title shows, in the order the screens need them (the rest
// of the art follows).
struct GameConfig {
  StageSetup stage;
  std::vector<std::string> rasteriseAhead;
  // The width of the panel beside the stage, in stage pixels (0: none).
  int sideWidth = 0;
};

// What the host offers the panel beside the stage: the player's folders and the window.
struct SideHost {
  std::filesystem::path dataFolder;
  std::filesystem::path photosFolder;
  std::filesystem::path thumbnailsFolder;  // a cache, safe to delete ("" for none)
  bool headless = true;
  std::function<bool()> fullscreen;
  std::function<void(bool)> setFullscreen;
  // The house banner drawn in its strip or not (its rotation runs on either way).
  std::function<void(bool)> drawBanner;
  // The art's words shown in another language at once, the screen staying as it is.
  std::function<void(const std::string& language)> showArtWordsIn;
  // Whether the window shows the panel (beside the stage or opened over it), and opening a
  // folded panel over the stage (true when it opened it now).
  std::function<bool()> sideShown;
  std::function<bool()> unfoldSide;
};

// What the game gives the host: its data, its document root, and its shared state for
// script dumps.
struct Game {
  GameConfig config;
  std::function<std::unique_ptr<DisplayObject>()> makeRoot;
  std::function<nlohmann::json(DisplayObject& root)> state;
  // The game's own options, read before the root is made (may be empty).
  std::function<void(const Options&)> readOptions;
  // `kavela render`: returns the exit code (may be empty: the command is then refused).
  std::function<int(const Options&)> render;
  // The panel beside the stage, made once the root is set up (may be empty: no panel).
  std::function<std::unique_ptr<PanelTree>(const SideHost&, DisplayObject& root)> makeSide;
};

// Runs the game: sets up the outside facilities, adds the document root to the stage and
// plays ticks at the game's frame rate (as fast as possible headless) until the game exits,
// the window closes or a headless script ends. Returns the process exit code.
int runGame(int argc, char** argv, const Game& game);

}  // namespace kavela
