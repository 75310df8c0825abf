/*
 * Writes a file by filling a temporary neighbour, syncing it, renaming it over the target and
 * syncing the folder, in that order: a rename before the sync could put a name on data not yet on
 * the disk. A second function finds leftovers by the same name pattern. Errors travel in errno, so
 * it is saved around any cleanup call that could change it.
 */
#include "platform/store/AtomicFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/store/FileCalls.h"

namespace kavela {
namespace {

std::string failure(const std::string& what) { return what + ": " + std::strerror(errno); }

bool writeAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    // A write may take only part: of 10 bytes it may accept 4, and the next round offers the
    // remaining 6.
    ssize_t written = fileCalls().write(fd, contents.data(), contents.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A write of zero bytes sets no errno, so one is chosen for the message.
      if (written == 0) errno = ENOSPC;
      return false;
    }
    contents.remove_prefix(size_t(written));
  }
  return true;
}

bool syncFolder(const std::filesystem::path& folder) {
  FileCalls& calls = fileCalls();
  int fd = calls.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return false;
  bool synced = calls.fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync folders
  int reason = errno;
  calls.close(fd);
  errno = reason;
  return synced;
}

std::string temporaryPrefix(const std::filesystem::path& path) { return "." + path.filename().string() + "."; }

}  // namespace

bool writeFileAtomically(const std::filesystem::path& path, std::string_view contents,
                         mode_t mode, std::string& error) {
  FileCalls& calls = fileCalls();
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  // The same folder means the same file system, which rename needs. mkostemp replaces the six X in
  // place, so the string then holds the real name.
  std::string temporary = (folder / (temporaryPrefix(path) + "XXXXXX")).string();
  int fd = calls.mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    error = failure("cannot create a temporary file in " + folder.string());
    return false;
  }
  auto fail = [&](const std::string& what) {
    // The message is built before unlink can change errno.
    error = failure(what);
    calls.unlink(temporary.c_str());
    return false;
  };
  if (calls.fchmod(fd, mode) != 0 || !writeAll(fd, contents) || calls.fsync(fd) != 0) {
    int reason = errno;
    calls.close(fd);
    errno = reason;
    return fail("cannot write " + temporary);
  }
  if (calls.close(fd) != 0) return fail("cannot close " + temporary);
  if (calls.rename(temporary.c_str(), path.c_str()) != 0)
    return fail("cannot rename " + temporary + " to " + path.string());
  // The rename is done by now, so the new contents are in place even when this returns false.
  if (!syncFolder(folder)) {
    error = failure("cannot sync the folder " + folder.string());
    return false;
  }
  return true;
}

int removeStaleTemporaryFiles(const std::filesystem::path& path, std::chrono::seconds age) {
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  const std::string prefix = temporaryPrefix(path);
  const auto now = std::filesystem::file_time_type::clock::now();
  int removed = 0;
  std::error_code failed;
  for (std::filesystem::directory_iterator it(folder, failed), end; !failed && it != end; it.increment(failed)) {
    // For save.json the prefix ".save.json." has 11 characters, so only names of 17 pass.
    std::string name = it->path().filename().string();
    // mkostemp's six letters or digits after our prefix, and nothing else.
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
    if (!std::all_of(name.begin() + prefix.size(), name.end(), [](unsigned char c) { return std::isalnum(c); }))
      continue;
    std::error_code skip;
    // is_regular_file follows links, so links are ruled out separately.
    if (!it->is_regular_file(skip) || it->is_symlink(skip)) continue;
    auto written = std::filesystem::last_write_time(it->path(), skip);
    // A file time in the future gives a negative age, and the file stays.
    if (skip || now - written < age) continue;
    if (fileCalls().unlink(it->path().c_str()) == 0) ++removed;
  }
  return removed;
}

}  // namespace kavela
