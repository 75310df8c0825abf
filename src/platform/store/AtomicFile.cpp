#include "platform/store/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kavela {
namespace {

std::string failure(const std::string& what) { return what + ": " + std::strerror(errno); }

bool writeAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = ENOSPC;
      return false;
    }
    contents.remove_prefix(size_t(written));
  }
  return true;
}

bool syncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool synced = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync folders
  ::close(fd);
  return synced;
}

}  // namespace

bool writeFileAtomically(const std::filesystem::path& path, std::string_view contents,
                         mode_t mode, std::string& error) {
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  std::string temporary = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
  int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    error = failure("cannot create a temporary file in " + folder.string());
    return false;
  }
  auto fail = [&](const std::string& what) {
    error = failure(what);
    ::unlink(temporary.c_str());
    return false;
  };
  if (::fchmod(fd, mode) != 0 || !writeAll(fd, contents) || ::fsync(fd) != 0) {
    int reason = errno;
    ::close(fd);
    errno = reason;
    return fail("cannot write " + temporary);
  }
  if (::close(fd) != 0) return fail("cannot close " + temporary);
  if (::rename(temporary.c_str(), path.c_str()) != 0)
    return fail("cannot rename " + temporary + " to " + path.string());
  if (!syncFolder(folder)) {
    error = failure("cannot sync the folder " + folder.string());
    return false;
  }
  return true;
}

}  // namespace kavela
