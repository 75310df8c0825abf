/*
 * Runs the file calls on the real files while following them in two maps: a folder's names lead to
 * our own file ids, and the ids lead to bytes. The constructor fills both from the folders as they
 * stand, then puts its wrappers in place of the system calls. Each wrapper makes the real call and
 * records an image under one lock. Only a successful fsync changes what the maps hold for good, so
 * writes, renames and unlinks leave the image as it was until then.
 */
#include "saves/PowerLossDisk.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

namespace kavela::test {

// The lambdas in calls() capture nothing and find the model through this pointer, so only one disk
// can be followed at a time.
PowerLossDisk* PowerLossDisk::current = nullptr;

namespace {
// pread leaves the descriptor's offset alone, so the caller's own reads and writes go on from
// where they were.
std::string contentsOf(int fd) {
  std::string out;
  char buffer[65536];
  for (off_t at = 0;;) {
    ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
    if (n <= 0) return out;
    out.append(buffer, size_t(n));
    at += n;
  }
}

std::string fileContents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

PowerLossDisk::PowerLossDisk(std::vector<std::filesystem::path> folders) {
  for (auto& f : folders) {
    // The canonical form is what open compares with, so a folder reached by another spelling of
    // its path still matches.
    f = std::filesystem::weakly_canonical(f);
    folders_.push_back(f);
    auto& entries = entries_[f];
    for (const auto& e : std::filesystem::directory_iterator(f)) {
      struct stat info {};
      if (::lstat(e.path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
      // Two names linked to one file get the same id here and so share one set of bytes.
      int id = idOf(info, false);
      entries[e.path().filename().string()] = id;
      contents_[id] = fileContents(e.path());
    }
  }
  record("");
  current = this;
  fileCalls() = calls();
}

// The system calls go back first, since a wrapper run after current is null would have no model to
// lock.
PowerLossDisk::~PowerLossDisk() {
  fileCalls() = systemFileCalls();
  current = nullptr;
}

// An inode number can be used again once its file is gone. If inode 50 had id 3 and a new file
// gets inode 50, fresh gives it id 4, so syncing the new file leaves alone the bytes that a kept
// entry still finds under 3.
int PowerLossDisk::idOf(const struct stat& info, bool fresh) {
  auto it = ids_.find(info.st_ino);
  if (it != ids_.end() && !fresh) return it->second;
  return ids_[info.st_ino] = ++nextId_;
}

std::filesystem::path PowerLossDisk::folderOf(int fd) {
  auto it = openFolders_.find(fd);
  return it == openFolders_.end() ? std::filesystem::path() : it->second;
}

// fsync: a file's bytes, or a kept folder's entries, are now on the disk for good.
void PowerLossDisk::synced(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return;
  if (!S_ISDIR(info.st_mode)) {
    contents_[idOf(info, false)] = contentsOf(fd);
    return;
  }
  std::filesystem::path folder = folderOf(fd);
  if (folder.empty()) return;
  // Built anew from the real folder, so names removed or renamed away since the last sync drop
  // out.
  std::map<std::string, int> entries;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    struct stat file {};
    if (::lstat(e.path().c_str(), &file) == 0 && S_ISREG(file.st_mode))
      entries[e.path().filename().string()] = idOf(file, false);
  }
  entries_[folder] = entries;
}

// Copies the bytes, so later syncs don't alter an image already recorded.
void PowerLossDisk::record(const char* call) {
  Image image{call, {}};
  for (const auto& [folder, entries] : entries_) {
    auto& files = image.files[folder];
    for (const auto& [name, id] : entries) {
      auto kept = contents_.find(id);
      files[name] = kept == contents_.end() ? "" : kept->second;  // made, never synced: empty
    }
  }
  images_.push_back(std::move(image));
}

std::vector<PowerLossDisk::Image> PowerLossDisk::images() {
  std::lock_guard lock(mutex_);
  return images_;
}

void PowerLossDisk::restore(const Image& image, const std::filesystem::path& into) {
  for (const auto& [folder, files] : image.files) {
    std::filesystem::path to = into / folder.filename();
    std::filesystem::create_directories(to);
    for (const auto& [name, bytes] : files) std::ofstream(to / name, std::ios::binary) << bytes;
  }
}

// Each call runs on the real files, then the model follows it and records its image. The
// photo writer's thread calls too: one call at a time.
FileCalls PowerLossDisk::calls() {
  FileCalls c = systemFileCalls();
  c.open = [](const char* path, int flags, mode_t mode) {
    std::lock_guard lock(current->mutex_);
    int fd = systemFileCalls().open(path, flags, mode);
    if (fd >= 0 && (flags & O_DIRECTORY)) {
      auto folder = std::filesystem::weakly_canonical(path);
      for (const auto& f : current->folders_)
        if (f == folder) current->openFolders_[fd] = folder;
    }
    current->record("open");
    return fd;
  };
  c.close = [](int fd) {
    std::lock_guard lock(current->mutex_);
    // The system hands out closed descriptor numbers again, and a stale entry would pass another
    // folder off as this one.
    current->openFolders_.erase(fd);
    int r = systemFileCalls().close(fd);
    current->record("close");
    return r;
  };
  c.read = [](int fd, void* b, size_t n) {
    std::lock_guard lock(current->mutex_);
    ssize_t r = systemFileCalls().read(fd, b, n);
    current->record("read");
    return r;
  };
  c.write = [](int fd, const void* b, size_t n) {
    std::lock_guard lock(current->mutex_);
    ssize_t r = systemFileCalls().write(fd, b, n);
    current->record("write");
    return r;
  };
  c.fstat = [](int fd, struct stat* st) {
    std::lock_guard lock(current->mutex_);
    int r = systemFileCalls().fstat(fd, st);
    current->record("fstat");
    return r;
  };
  c.fsync = [](int fd) {
    std::lock_guard lock(current->mutex_);
    int r = systemFileCalls().fsync(fd);
    // Comes before record, so the image after this fsync already shows what it kept.
    if (r == 0) current->synced(fd);
    current->record("fsync");
    return r;
  };
  c.fchmod = [](int fd, mode_t m) {
    std::lock_guard lock(current->mutex_);
    int r = systemFileCalls().fchmod(fd, m);
    current->record("fchmod");
    return r;
  };
  c.mkostemp = [](char* pattern, int flags) {
    std::lock_guard lock(current->mutex_);
    int fd = systemFileCalls().mkostemp(pattern, flags);
    struct stat info {};
    if (fd >= 0 && ::fstat(fd, &info) == 0) current->idOf(info, true);  // a new file, whatever its number
    current->record("mkostemp");
    return fd;
  };
  c.rename = [](const char* a, const char* b) {
    std::lock_guard lock(current->mutex_);
    int r = systemFileCalls().rename(a, b);
    current->record("rename");
    return r;
  };
  c.link = [](const char* a, const char* b) {
    std::lock_guard lock(current->mutex_);
    int r = systemFileCalls().link(a, b);
    current->record("link");
    return r;
  };
  c.unlink = [](const char* p) {
    std::lock_guard lock(current->mutex_);
    // The model keeps the entry and its bytes, so the file is still in the images until its folder
    // is synced.
    int r = systemFileCalls().unlink(p);
    current->record("unlink");
    return r;
  };
  return c;
}

}  // namespace kavela::test
