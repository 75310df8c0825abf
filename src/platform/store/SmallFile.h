#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <sys/types.h>

namespace kavela {

// A small file of the player's (the saved record, the settings), read so that nothing at its
// path can hang or swamp the game: a FIFO, a device or a folder is never read from, and a
// file larger than the limit is not taken.
struct SmallFile {
  enum class Status {
    read,        // `contents` is the whole file
    missing,     // nothing at the path (or a part of the path is no folder)
    unreadable,  // something is there but could not be opened or read (rights, I/O, no handles)
    notRegular,  // a FIFO, a device, a folder, a socket
    tooLarge,    // a regular file over the limit; `contents` is its first part
  };
  Status status = Status::missing;
  std::string contents;
  std::string problem;  // what went wrong, for the debug log ("is a FIFO", "cannot be read: ...")
  long long size = 0;   // the size the file had when it was opened
};

// A saved look is a few kilobytes, a long comment included; anything past four mebibytes
// is not ours.
constexpr std::size_t kSmallFileLimit = 4 << 20;

// What a file of `mode` is, for messages: "is a FIFO", "is a folder", ...
const char* kindOf(mode_t mode);

SmallFile readSmallFile(const std::filesystem::path& path, std::size_t limit = kSmallFileLimit);

}  // namespace kavela
