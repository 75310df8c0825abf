#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kavela {

// The game's debug log: every text the game writes besides the player's comment goes here.
// The lines go to the log file (when one is set) and to stderr only when asked for; a normal
// run prints nothing of them.
void debugLog(std::string_view line);
// Appends the debug lines to a file ("" = no file). Returns false, with the reason in
// `error`, when the file cannot be opened for writing.
bool setDebugLogFile(const std::string& path, std::string* error = nullptr);
// Also writes the debug lines to stderr (--verbose).
void setDebugLogToStderr(bool on);
// Keeps the last lines in memory so tests can read them (and keeps them off stderr).
void setDebugLogCapture(bool on);
const std::vector<std::string>& capturedDebugLines();
void clearCapturedDebugLines();

}  // namespace kavela
