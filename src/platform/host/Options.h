#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace kavela {

// The command line of the game.
struct Options {
  bool headless = false;
  bool fullscreen = false;
  bool help = false;
  std::string script;
  std::string dataDir;
  std::string photosDir;
  std::string logFile;
  std::optional<uint64_t> seed;
  int windowHeight = 0;
  long ticks = -1;                   // headless without a script: stop after this many ticks (-1: run on)
  bool quitAfterFirstFrame = false;  // for the start-up benchmark
};

// Parses argv; returns an error text for a bad command line.
std::optional<std::string> parseOptions(int argc, char** argv, Options& out);
const char* usageText();

}  // namespace kavela
