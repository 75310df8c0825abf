#pragma once
// A disk that loses its power: the store's file calls go to the real files, and beside them a
// model keeps what the disk would still hold after a power cut. Data a file was given is kept
// only once the file is synced; a folder's entries (a file made, renamed, linked or removed)
// only once the folder is synced, so a rename not yet synced is undone. After every call the
// model's image of the kept folders is recorded: images()[k] is what is left when the power is
// cut after the k-th call (images()[0] before the first).
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/store/FileCalls.h"

namespace kavela::test {

class PowerLossDisk {
 public:
  // What the folders hold now is on the disk for good.
  explicit PowerLossDisk(std::vector<std::filesystem::path> folders);
  ~PowerLossDisk();
  PowerLossDisk(const PowerLossDisk&) = delete;
  PowerLossDisk& operator=(const PowerLossDisk&) = delete;

  struct Image {
    std::string after;  // the call after which the power went ("" before any)
    std::map<std::filesystem::path, std::map<std::string, std::string>> files;  // folder -> name -> bytes
  };
  // The images recorded so far (the calls go on until the disk is dropped).
  std::vector<Image> images();
  // Writes an image into `into`: each kept folder as a folder of that name.
  static void restore(const Image& image, const std::filesystem::path& into);

 private:
  static PowerLossDisk* current;
  static FileCalls calls();
  int idOf(const struct stat& info, bool fresh);
  void synced(int fd);
  void record(const char* call);
  std::filesystem::path folderOf(int fd);

  std::mutex mutex_;
  std::vector<std::filesystem::path> folders_;
  std::map<int, std::filesystem::path> openFolders_;  // fd -> a kept folder opened to be synced
  std::map<ino_t, int> ids_;                          // the files by our own numbers, new at each making
  int nextId_ = 0;
  std::map<std::filesystem::path, std::map<std::string, int>> entries_;  // kept for good
  std::map<int, std::string> contents_;                                   // kept for good
  std::vector<Image> images_;
};

}  // namespace kavela::test
