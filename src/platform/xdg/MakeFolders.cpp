/*
 * Makes a folder path one component at a time from the top down, then checks that the result is a
 * folder.
 */
#include "platform/xdg/MakeFolders.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace kavela {

bool makeFolders(const std::filesystem::path& folder, mode_t mode, std::string& error) {
  std::filesystem::path partial;
  for (const auto& part : folder.lexically_normal()) {
    partial /= part;
    if (part.empty() || part == "/") continue;
    // EEXIST also comes back for a plain file, so the stat below decides.
    if (::mkdir(partial.c_str(), mode) == 0 || errno == EEXIST) continue;
    error = "cannot create " + partial.string() + ": " + std::strerror(errno);
    return false;
  }
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    error = folder.string() + " is not a folder";
    return false;
  }
  return true;
}

}  // namespace kavela
