#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kavela {

// The game's debug log: every text the game writes besides the player's comment goes here.
void debugLog(std::string_view line);
// Sends debug lines to a file as well as stderr ("" = stderr only).
void setDebugLogFile(const std::string& path);
// Keeps the last lines in memory so tests can read them.
void setDebugLogCapture(bool on);
const std::vector<std::string>& capturedDebugLines();
void clearCapturedDebugLines();

}  // namespace kavela
