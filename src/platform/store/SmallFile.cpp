/*
 * Reads a regular file whole if it is within a limit, and otherwise says what is wrong with it.
 * Opening, examining and reading all report through the status and problem of one result. A file
 * that is too large still comes back with its beginning in contents.
 */
#include "platform/store/SmallFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

#include "platform/store/FileCalls.h"

namespace kavela {

const char* kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "is a folder";
  if (S_ISFIFO(mode)) return "is a FIFO";
  if (S_ISCHR(mode)) return "is a character device";
  if (S_ISBLK(mode)) return "is a block device";
  if (S_ISSOCK(mode)) return "is a socket";
  return "is not a regular file";
}

namespace {

std::string because(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

}  // namespace

SmallFile readSmallFile(const std::filesystem::path& path, std::size_t limit) {
  FileCalls& calls = fileCalls();
  SmallFile file;
  // Non-blocking, so that opening a FIFO with no writer returns at once.
  int fd = calls.open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
  if (fd < 0) {
    // ENOTDIR means that a parent in the path is no folder, so there can be no file there either.
    bool missing = errno == ENOENT || errno == ENOTDIR;
    file.status = missing ? SmallFile::Status::missing : SmallFile::Status::unreadable;
    if (missing) return file;
    file.problem = because("cannot be opened");
    return file;
  }
  struct stat info {};
  // The open descriptor is examined, not the path, so the answer is about the very file that is
  // read below.
  if (calls.fstat(fd, &info) != 0) {
    file.status = SmallFile::Status::unreadable;
    file.problem = because("cannot be examined");
  } else if (!S_ISREG(info.st_mode)) {
    file.status = SmallFile::Status::notRegular;
    file.problem = kindOf(info.st_mode);
  } else {
    file.size = info.st_size;
    // A file over the limit is read only far enough to tell it from other bad files.
    std::size_t wanted = std::size_t(info.st_size) > limit ? std::min<std::size_t>(limit, 65536) : limit + 1;
    // With a limit of 100, a file of 150 bytes is read for 100, and one of 80 may be read up to
    // 101: reaching 101 shows that it grew after fstat.
    file.status = SmallFile::Status::read;
    char buffer[65536];
    while (file.contents.size() < wanted) {
      ssize_t count = calls.read(fd, buffer, std::min(sizeof buffer, wanted - file.contents.size()));
      if (count == 0) break;
      if (count < 0 && errno == EINTR) continue;
      if (count < 0) {
        file.status = SmallFile::Status::unreadable;
        file.problem = because("cannot be read");
        // A part read before the error must not pass for the file's contents.
        file.contents.clear();
        break;
      }
      file.contents.append(buffer, std::size_t(count));
    }
    // Both sizes are needed: the shortened read of a file over the limit never brings contents
    // past it.
    if (file.status == SmallFile::Status::read &&
        (std::size_t(info.st_size) > limit || file.contents.size() > limit)) {
      file.status = SmallFile::Status::tooLarge;
      file.problem = "is larger than " + std::to_string(limit) + " bytes";
    }
  }
  calls.close(fd);
  return file;
}

}  // namespace kavela
