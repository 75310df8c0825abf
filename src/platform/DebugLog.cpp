/*
 * Sends each debug line to as many as three places: memory, a file and stderr. Capturing silences
 * stderr but not the file.
 */
#include "platform/DebugLog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace kavela {
namespace {
std::FILE* logFile = nullptr;
bool toStderr = false;
bool capture = false;
std::vector<std::string> captured;
// The audio libraries write from their own threads too (platform/sound/AudioLibraryLog).
std::mutex writing;
}  // namespace

void debugLog(std::string_view line) {
  std::lock_guard lock(writing);
  if (capture) captured.emplace_back(line);
  // A string_view need not end in a null character, so the length is passed as the precision.
  const int n = static_cast<int>(line.size());
  if (logFile) {
    std::fprintf(logFile, "%.*s\n", n, line.data());
    std::fflush(logFile);
  }
  if (toStderr && !capture) std::fprintf(stderr, "%.*s\n", n, line.data());
}

bool setDebugLogFile(const std::string& path, std::string* error) {
  // The old file is closed first, so a failed open leaves no log file set.
  if (logFile) std::fclose(logFile);
  logFile = nullptr;
  if (path.empty()) return true;
  logFile = std::fopen(path.c_str(), "a");
  if (!logFile && error) *error = "cannot write " + path + ": " + std::strerror(errno);
  return logFile != nullptr;
}

void setDebugLogToStderr(bool on) { toStderr = on; }

// Turning capture off keeps the lines already held.
void setDebugLogCapture(bool on) { capture = on; }

const std::vector<std::string>& capturedDebugLines() { return captured; }
void clearCapturedDebugLines() { captured.clear(); }

}  // namespace kavela
