#include "platform/xdg/GameDataFolder.h"

#include <cstdlib>

namespace kavela {

std::filesystem::path findGameDataFolder(const std::filesystem::path& binary) {
  namespace fs = std::filesystem;
  const fs::path relative = KAVELA_DATA_SUBDIR;  // share/kavela, as installed
  std::error_code ignored;
  fs::path dir = binary.parent_path();
  fs::path first = dir.parent_path() / relative;  // named in errors when nothing is found
  // bin/ of an install, or src/app/, tests/x/y/ or bench/ of a build tree.
  for (int up = 0; up < 5 && !dir.empty(); ++up, dir = dir.parent_path()) {
    if (fs::is_directory(dir / relative / "art", ignored)) return dir / relative;
    if (dir == dir.root_path()) break;
  }
  return first;
}

const std::filesystem::path& gameDataFolder() {
  static const std::filesystem::path folder = [] {
    if (const char* env = std::getenv("KAVELA_DATA_DIR"); env && *env) return std::filesystem::path(env);
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return findGameDataFolder(error ? std::filesystem::path("kavela") : self);
  }();
  return folder;
}

}  // namespace kavela
