/*
 * Replaces a file by way of a temporary one beside it: the constructor opens it, write() fills it
 * and commit() moves it into place. fd_ carries the state between these steps; once it is
 * negative, after a failure or a commit, further calls return false. The writer makes its system
 * calls through the table of fileCalls(), so a test can make a chosen step fail. The other
 * functions find which path a replacement should go to and sweep up temporary files left behind.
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

bool syncFolder(const std::filesystem::path& folder) {
  FileCalls& calls = fileCalls();
  int fd = calls.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return false;
  bool synced = calls.fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync folders
  // close() may change errno, so the result of the sync is put back for the caller's message.
  int reason = errno;
  calls.close(fd);
  errno = reason;
  return synced;
}

std::string temporaryPrefix(const std::filesystem::path& path) { return "." + path.filename().string() + "."; }

// A bare file name has an empty parent path, which cannot be opened as a folder; "." stands for
// the same place.
std::filesystem::path folderOf(const std::filesystem::path& path) {
  return path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(std::filesystem::path path, mode_t mode)
    : path_(std::move(path)), folder_(folderOf(path_)) {
  FileCalls& calls = fileCalls();
  // The temporary file must share the target's folder, since rename() cannot move a file from one
  // file system to another.
  temporary_ = (folder_ / (temporaryPrefix(path_) + "XXXXXX")).string();
  // mkostemp creates with O_EXCL under a random name: a link or a file planted at the name is
  // never opened, and the name cannot be guessed ahead.
  fd_ = calls.mkostemp(temporary_.data(), O_CLOEXEC);
  if (fd_ < 0) {
    error_ = failure("cannot create a temporary file in " + folder_.string());
    // No file was made, so the destructor must find no name to unlink.
    temporary_.clear();
    return;
  }
  if (calls.fchmod(fd_, mode) != 0) fail("cannot write " + temporary_);
}

AtomicFileWriter::~AtomicFileWriter() {
  if (fd_ >= 0) fileCalls().close(fd_);
  if (!committed_ && !temporary_.empty()) fileCalls().unlink(temporary_.c_str());
}

// Takes the message from errno first, before close() and unlink() can change it. Closing and
// clearing both members here leaves the destructor nothing to undo and makes later calls of
// write() and commit() return false.
bool AtomicFileWriter::fail(const std::string& what) {
  error_ = failure(what);
  int reason = errno;
  if (fd_ >= 0) fileCalls().close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) fileCalls().unlink(temporary_.c_str());
  temporary_.clear();
  errno = reason;
  return false;
}

bool AtomicFileWriter::write(std::string_view bytes) {
  if (fd_ < 0) return false;
  // The system may take only part of the bytes: if 4 of 10 are taken, the next turn offers the
  // remaining 6.
  while (!bytes.empty()) {
    ssize_t written = fileCalls().write(fd_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A write of 0 bytes sets no errno, so a reason is given here instead of a stale one.
      if (written == 0) errno = ENOSPC;
      return fail("cannot write " + temporary_);
    }
    bytes.remove_prefix(size_t(written));
  }
  return true;
}

bool AtomicFileWriter::commit() {
  if (fd_ < 0) return false;
  FileCalls& calls = fileCalls();
  // The bytes must be on the disk before the rename; otherwise a crash could leave the new name on
  // an incomplete file.
  if (calls.fsync(fd_) != 0) return fail("cannot write " + temporary_);
  int fd = fd_;
  // Given up before close(), so that neither fail() nor the destructor closes the same descriptor
  // twice.
  fd_ = -1;
  if (calls.close(fd) != 0) return fail("cannot close " + temporary_);
  if (calls.rename(temporary_.c_str(), path_.c_str()) != 0)
    return fail("cannot rename " + temporary_ + " to " + path_.string());
  // From here the temporary name is gone and the new file is in place. A failed sync of the folder
  // still returns false, with the new contents already under path_.
  committed_ = true;
  if (!syncFolder(folder_)) {
    error_ = failure("cannot sync the folder " + folder_.string());
    return false;
  }
  return true;
}

bool writeFileAtomically(const std::filesystem::path& path, std::string_view contents,
                         mode_t mode, std::string& error) {
  AtomicFileWriter file(path, mode);
  if (file.write(contents) && file.commit()) return true;
  error = file.error();
  return false;
}

std::filesystem::path replacedFile(const std::filesystem::path& path, std::string& error) {
  std::filesystem::path current = path;
  // The bound ends a loop such as a -> b -> a, which would otherwise be followed forever.
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info {};
    // lstat looks at the link itself. A path that does not exist is also an answer, so a link to a
    // file not made yet leads to where that file will be.
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    std::error_code failed;
    std::filesystem::path target = std::filesystem::read_symlink(current, failed);
    if (failed) {
      error = "cannot follow the link " + current.string() + ": " + failed.message();
      return {};
    }
    if (target.is_relative()) target = current.parent_path() / target;
    struct stat reached {};
    if (::stat(target.c_str(), &reached) == 0 && !S_ISREG(reached.st_mode) && !S_ISLNK(reached.st_mode))
      return path;
    current = target;
  }
  error = path.string() + " is a loop of links";
  return {};
}

int removeStaleTemporaryFiles(const std::filesystem::path& path, std::chrono::seconds age) {
  return removeStaleTemporaryFiles(folderOf(path), temporaryPrefix(path), age);
}

int removeStaleTemporaryFiles(const std::filesystem::path& folder, const std::string& prefix,
                              std::chrono::seconds age) {
  const auto now = std::filesystem::file_time_type::clock::now();
  int removed = 0;
  std::error_code failed;
  for (std::filesystem::directory_iterator it(folder, failed), end; !failed && it != end; it.increment(failed)) {
    // For "save.json" the prefix is ".save.json.", 11 characters, so only names of 17 characters
    // can match, such as ".save.json.a1B2c3".
    std::string name = it->path().filename().string();
    // mkostemp's six letters or digits after the prefix, and nothing else.
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
    if (!std::all_of(name.begin() + prefix.size(), name.end(), [](unsigned char c) { return std::isalnum(c); }))
      continue;
    std::error_code skip;
    // is_regular_file follows links, so a link to a plain file has to be ruled out separately.
    if (!it->is_regular_file(skip) || it->is_symlink(skip)) continue;
    auto written = std::filesystem::last_write_time(it->path(), skip);
    if (skip || now - written < age) continue;
    if (fileCalls().unlink(it->path().c_str()) == 0) ++removed;
  }
  return removed;
}

}  // namespace kavela
