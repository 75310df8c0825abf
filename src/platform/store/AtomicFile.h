#pragma once
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace kavela {

// A replacement of the file at `path`, written piece by piece (a whole record, or a picture's
// rows as they are encoded), so that a crash or a full disk leaves either the old file or the
// new one: a fresh temporary file ".NAME.XXXXXX" is made in the same folder (a random name,
// created exclusively, so nothing planted there, a link least of all, is ever opened), the
// pieces go into it, and commit() syncs it, renames it over `path` and syncs the folder.
// Whatever fails, or a writer dropped without commit(), removes the temporary file and leaves
// the old file untouched; error() says why.
class AtomicFileWriter {
 public:
  AtomicFileWriter(std::filesystem::path path, mode_t mode);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  bool ok() const { return fd_ >= 0 || committed_; }
  const std::string& error() const { return error_; }
  // Appends `bytes` to the new file; false (and nothing more is written) once anything failed.
  bool write(std::string_view bytes);
  bool commit();

 private:
  bool fail(const std::string& what);
  std::filesystem::path path_;
  std::filesystem::path folder_;
  std::string temporary_;
  int fd_ = -1;
  bool committed_ = false;
  std::string error_;
};

// The whole of `contents` through an AtomicFileWriter.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view contents,
                         mode_t mode, std::string& error);

// Where a replacement of `path` goes so that a file the player linked stays where the player
// put it: a symbolic link is followed to its target (a relative one from the link's folder);
// a link to something that is no file is replaced itself. Empty, with `error`, for a loop of
// links.
std::filesystem::path replacedFile(const std::filesystem::path& path, std::string& error);

// Removes the temporary files of replacements of `path` that were cut short (the game was
// killed mid-save) and are older than `age`, so that a second game writing at the same
// moment keeps its own. Returns how many were removed.
int removeStaleTemporaryFiles(const std::filesystem::path& path, std::chrono::seconds age);

// The same for temporary files named `prefix` and six letters or digits in `folder`.
int removeStaleTemporaryFiles(const std::filesystem::path& folder, const std::string& prefix,
                              std::chrono::seconds age);

}  // namespace kavela
