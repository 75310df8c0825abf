#pragma once
#include <sys/stat.h>
#include <sys/types.h>

namespace kavela {

// The system calls by which the store reads and replaces its files. The game uses the
// system's own; the save tests swap in ones that fail on a chosen call, to show that a
// failure at any step leaves the old record or the new one on the disk.
struct FileCalls {
  int (*open)(const char* path, int flags, mode_t mode);
  int (*close)(int fd);
  ssize_t (*read)(int fd, void* buffer, size_t size);
  ssize_t (*write)(int fd, const void* buffer, size_t size);
  int (*fstat)(int fd, struct stat* info);
  int (*fsync)(int fd);
  int (*fchmod)(int fd, mode_t mode);
  int (*mkostemp)(char* pattern, int flags);
  int (*rename)(const char* from, const char* to);
  int (*link)(const char* from, const char* to);
  int (*unlink)(const char* path);
};

// The calls in use (the system's unless a test set others).
FileCalls& fileCalls();
// The system's own calls.
const FileCalls& systemFileCalls();

}  // namespace kavela
