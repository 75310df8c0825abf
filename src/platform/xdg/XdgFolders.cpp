#include "platform/xdg/XdgFolders.h"

#include <glib.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace kavela {
namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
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
  // GLib reads user-dirs.dirs of the XDG user directories; read it afresh each time.
  g_reload_user_special_dirs_cache();
  if (const char* pictures = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES)) {
    std::filesystem::path folder = pictures;
    // A pictures folder that is not set up is the home folder itself.
    if (folder.is_absolute() && (folder / "").lexically_normal() != (home / "").lexically_normal()) return folder;
  }
  return home / "Pictures";
}

std::filesystem::path photoFolder(const std::string& override) {
  if (!override.empty()) return override;
  return picturesFolder() / "Kavela";
}

}  // namespace kavela
