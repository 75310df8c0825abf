/*
 * Keeps each record as one JSON file in a folder. Reading checks the name, tidies once, reads a
 * bounded file and decodes it; the result also tells the caller whether the file on the disk may
 * be written over. Writing encodes the values, follows links to the real target and replaces that
 * file atomically. A failed write ends in a debug line and false.
 */
#include "platform/store/FileStore.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/DebugLog.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/BadCopies.h"
#include "platform/store/FileCalls.h"
#include "platform/store/RecordJson.h"
#include "platform/store/SmallFile.h"
#include "platform/xdg/MakeFolders.h"

namespace kavela {
namespace {

// A record name must be a plain file name.
bool validName(const std::string& name) {
  // A slash or ".." could lead out of the folder, and a zero byte would cut the path short in
  // system calls, which take C strings.
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

// A temporary file older than this is left from a save that was cut short.
constexpr std::chrono::seconds kStaleTemporary{60};

}  // namespace

FileStore::FileStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path FileStore::recordPath(const std::string& name) const {
  return folder_ / (name + ".json");
}

void FileStore::tidy(const std::filesystem::path& record) {
  if (tidied_) return;
  // Set before the work, so tidying is tried once per store, whatever comes of it.
  tidied_ = true;
  // Saves through a link leave theirs beside the link's target.
  std::string ignored;
  std::filesystem::path target = replacedFile(record, ignored);
  int removed = removeStaleTemporaryFiles(record, kStaleTemporary);
  // The target is empty for a loop of links, and equal to the record when there is no link;
  // neither needs a second sweep.
  if (!target.empty() && target != record) removed += removeStaleTemporaryFiles(target, kStaleTemporary);
  if (removed) debugLog("FileStore: removed " + std::to_string(removed) + " temporary files of saves cut short");
  // Only our own folder is tightened, never one the player named or a parent.
  std::filesystem::path folder = folder_.filename().empty() ? folder_.parent_path() : folder_;
  struct stat info {};
  // lstat keeps a link named "kavela" from passing for the folder. The mask 077 covers the rights
  // of group and others: 0755 leaves 055, so the folder is made 0700 without a debug line, while
  // 0775 also leaves 020 under 022 and is logged.
  if (folder.filename() == "kavela" && ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
      info.st_uid == ::geteuid() && (info.st_mode & 077) != 0) {
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", unsigned(info.st_mode & 07777));
    if (::chmod(folder.c_str(), 0700) == 0 && (info.st_mode & 022) != 0)
      debugLog("FileStore: others could write in " + folder.string() + " (mode " + mode + "); made 0700");
  }
}

StoredRecord FileStore::read(const std::string& name) {
  if (!validName(name)) return {};
  std::filesystem::path path = recordPath(name);
  tidy(path);
  SmallFile file = readSmallFile(path);
  using Status = SmallFile::Status;
  // Nothing is on the disk to protect, so keepOnDevice stays false and the first flush can create
  // the file.
  if (file.status == Status::missing) return {};
  if (file.status == Status::unreadable) {
    debugLog("FileStore: " + path.string() + " " + file.problem +
             "; it is kept as it is, the game starts with the defaults and writes nothing over it");
    return {{}, true};
  }
  DecodedRecord decoded;
  std::string problem = file.problem;
  // Only a file read in full is decoded. One that is too large or not regular goes on with no
  // values and with file.problem as its reason.
  if (file.status == Status::read) {
    decoded = decodeRecord(file.contents);
    if (decoded.problems.empty()) return {decoded.values, false};
    for (const auto& p : decoded.problems) problem += (problem.empty() ? "" : ", ") + p;
  }
  std::string copy = keepBadCopy(path, file, kMaxBadCopies);
  debugLog("FileStore: " + path.string() + " " + problem + "; opened " +
           (decoded.values.empty() ? "as an empty record" : "without those members") +
           (copy.empty() ? "; no copy of it could be kept, so it is not written over" : ", bad file kept as " + copy));
  // Once a copy is kept, the record may be written over. Without one, the bad file is the only
  // place its contents remain, so keepOnDevice is set.
  return {decoded.values, copy.empty()};
}

bool FileStore::write(const std::string& name, const StoreValues& values) {
  std::string error;
  if (!validName(name)) {
    error = "the name \"" + name + "\" is no file name";
  } else if (makeFolders(folder_, 0700, error)) {
    std::string contents = encodeRecord(values);
    // For a loop of links the target is empty and error already holds the reason, which the debug
    // line at the end reports.
    std::filesystem::path target = replacedFile(recordPath(name), error);
    // A record the next start would refuse as too large is not written at all.
    if (contents.size() > kSmallFileLimit)
      error = "the record would be " + std::to_string(contents.size()) + " bytes, more than a start reads";
    else if (!target.empty() && writeFileAtomically(target, contents, 0600, error))
      return true;
  }
  debugLog("FileStore: flush of " + name + " failed: " + error);
  return false;
}

}  // namespace kavela
