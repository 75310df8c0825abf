#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace kavela {

// The command line of the game.
struct Options {
  bool headless = false;
  bool fullscreen = false;
  bool verbose = false;  // debug lines also to stderr
  bool help = false;
  bool version = false;
  std::string script;
  std::string dataDir;
  std::string photosDir;
  std::string logFile;
  std::optional<uint64_t> seed;
  int windowHeight = 0;              // 0: the window picks a height that fits the screen
  long ticks = -1;                   // headless without a script: stop after this many ticks (-1: run on)
  bool quitAfterFirstFrame = false;  // for the start-up benchmark
  std::string lookFrom;              // a photo (or look file) whose look the heroine starts in

  // `kavela render`: the heroine in a look, drawn headless into a PNG.
  struct Render {
    bool on = false;
    std::string look;  // a look as JSON or one of our photos
    std::string out;
    double scale = 1;
    bool face = false;         // only the square around the face
    bool transparent = false;  // no wallpaper behind her
    bool help = false;         // `kavela render --help`
  } render;
};

constexpr double kMaxRenderScale = 16;
// The smallest scale that still draws every picture a pixel at least (the face square is 220
// units wide): 2 x 2 pixels for the face, 6 x 10 for the whole stage.
constexpr double kMinRenderScale = 0.01;

// The smallest and largest window heights the command line accepts; the window also keeps
// within the screen it opens on.
constexpr int kMinWindowHeight = 480;
constexpr int kMaxWindowHeight = 8192;

// Parses argv (--name value and --name=value). Returns a one-line error naming the bad
// option, or nothing.
std::optional<std::string> parseOptions(int argc, char** argv, Options& out);
// The text of --help, and of `kavela render --help`.
std::string usageText();
std::string renderUsageText();
// The text of --version.
std::string versionText();

}  // namespace kavela
