#include "platform/xdg/XdgFolders.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace kavela {
namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Runs a program found on PATH, without a shell, and returns what it printed when it
// exited with status 0.
std::optional<std::string> outputOf(const char* program, const char* argument) {
  int pipeEnds[2];
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(program), const_cast<char*>(argument), nullptr};
  pid_t child = 0;
  int spawned = posix_spawnp(&child, program, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);

  std::string output;
  if (spawned == 0) {
    char buffer[512];
    ssize_t count;
    while ((count = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0 || (count < 0 && errno == EINTR))
      if (count > 0) output.append(buffer, size_t(count));
  }
  ::close(pipeEnds[0]);
  if (spawned != 0) return std::nullopt;
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return output;
}

}  // namespace

std::filesystem::path homeFolder() {
  std::string home = environment("HOME");
  if (!home.empty()) return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return "/";
}

std::filesystem::path dataFolder(const std::string& override) {
  if (!override.empty()) return override;
  // Relative values of XDG_DATA_HOME are invalid and ignored.
  std::filesystem::path base = environment("XDG_DATA_HOME");
  if (base.empty() || base.is_relative()) base = homeFolder() / ".local" / "share";
  return base / "kavela";
}

std::filesystem::path picturesFolder() {
  std::filesystem::path home = homeFolder();
  if (auto printed = outputOf("xdg-user-dir", "PICTURES")) {
    while (!printed->empty() && (printed->back() == '\n' || printed->back() == '\r')) printed->pop_back();
    std::filesystem::path folder = *printed;
    // xdg-user-dir answers the home folder itself for a folder that is not set up.
    if (folder.is_absolute() && (folder / "").lexically_normal() != (home / "").lexically_normal()) return folder;
  }
  return home / "Pictures";
}

std::filesystem::path photoFolder(const std::string& override) {
  if (!override.empty()) return override;
  return picturesFolder() / "Kavela";
}

}  // namespace kavela
