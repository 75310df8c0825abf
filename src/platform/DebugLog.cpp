#include "platform/DebugLog.h"

#include <cstdio>
#include <fstream>

namespace kavela {
namespace {
std::ofstream logFile;
bool capture = false;
bool quiet = false;
std::vector<std::string> captured;
}  // namespace

void debugLog(std::string_view line) {
  if (capture) captured.emplace_back(line);
  if (logFile.is_open()) {
    logFile << line << '\n';
    logFile.flush();
  } else if (!quiet) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
}

void setDebugLogFile(const std::string& path) {
  if (logFile.is_open()) logFile.close();
  if (!path.empty()) logFile.open(path, std::ios::app);
}

void setDebugLogCapture(bool on) {
  capture = on;
  quiet = on;
}

const std::vector<std::string>& capturedDebugLines() { return captured; }
void clearCapturedDebugLines() { captured.clear(); }

}  // namespace kavela
