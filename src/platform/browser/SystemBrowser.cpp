#include "platform/browser/Browser.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/DebugLog.h"
#include "platform/browser/FileAddress.h"
#include "platform/browser/WebAddress.h"

extern char** environ;

namespace kavela {
namespace {

// Waits for the launcher on a thread of its own so that it never lingers as a zombie. The
// thread touches nothing of the game, so it may outlive it; the launcher complains on
// stderr itself when it finds no browser.
void reapLater(pid_t child) {
  std::thread([child] {
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

}  // namespace

std::optional<std::string> SystemBrowser::ownFile(const std::string& address) const {
  auto path = pathOfFileAddress(address);
  if (!path) return std::nullopt;
  std::error_code error;
  if (!folder_.empty() && std::filesystem::is_directory(*path, error)) {
    std::filesystem::path asked = std::filesystem::canonical(*path, error);
    std::filesystem::path allowed = std::filesystem::canonical(folder_, error);
    if (!error && asked == allowed) return fileAddress(asked);
    return std::nullopt;
  }
  if (ownData_.empty()) return std::nullopt;
  std::filesystem::path file = std::filesystem::canonical(*path, error);
  std::filesystem::path data = std::filesystem::canonical(ownData_, error);
  if (error || !std::filesystem::is_regular_file(file, error)) return std::nullopt;
  auto [inData, inFile] = std::mismatch(data.begin(), data.end(), file.begin(), file.end());
  if (inData != data.end()) return std::nullopt;
  return fileAddress(file);
}

void SystemBrowser::open(const std::string& address) {
  std::optional<std::string> opened;
  if (isWebAddress(address)) opened = address;
  else opened = ownFile(address);
  if (!opened) {
    debugLog("SystemBrowser: refused to open \"" + address + "\": neither an http(s) address nor a page of the game");
    return;
  }
  launch(*opened);
}

void SystemBrowser::launch(std::string address) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // Argument vector, no shell: no text of the address can become a command.
  char* argv[] = {program_.data(), address.data(), nullptr};
  pid_t child = 0;
  int failed = posix_spawnp(&child, program_.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    debugLog("SystemBrowser: cannot start " + program_ + ": " + std::strerror(failed));
    return;
  }
  reapLater(child);
}

}  // namespace kavela
