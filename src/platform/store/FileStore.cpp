#include "platform/store/FileStore.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

#include "platform/DebugLog.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/RecordJson.h"
#include "platform/xdg/MakeFolders.h"

namespace kavela {
namespace {

// A record name must be a plain file name.
bool validName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

enum class ReadResult { read, missing, failed };

ReadResult readFile(const std::filesystem::path& path, std::string& contents, std::string& error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return ReadResult::missing;
    error = std::string("cannot be opened: ") + std::strerror(errno);
    return ReadResult::failed;
  }
  char buffer[65536];
  ssize_t count;
  while ((count = ::read(fd, buffer, sizeof buffer)) != 0) {
    if (count > 0) {
      contents.append(buffer, size_t(count));
    } else if (errno != EINTR) {
      error = std::string("cannot be read: ") + std::strerror(errno);
      ::close(fd);
      return ReadResult::failed;
    }
  }
  ::close(fd);
  return ReadResult::read;
}

std::string timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Keeps the bad file beside the record under a name no other file has; "" if it could not.
std::string keepBadFile(const std::filesystem::path& path) {
  std::string base = path.string() + ".bad-" + timestamp();
  for (int counter = 1; counter < 1000; ++counter) {
    std::string copy = counter == 1 ? base : base + "-" + std::to_string(counter);
    // A hard link keeps the bad contents even when the file cannot be read.
    if (::link(path.c_str(), copy.c_str()) == 0) return copy;
    if (errno == EEXIST) continue;
    std::error_code failed;
    if (std::filesystem::copy_file(path, copy, failed)) return copy;
    if (!std::filesystem::exists(copy, failed)) return "";
  }
  return "";
}

}  // namespace

FileStore::FileStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path FileStore::recordPath(const std::string& name) const {
  return folder_ / (name + ".json");
}

StoreValues FileStore::read(const std::string& name) {
  if (!validName(name)) return {};
  std::filesystem::path path = recordPath(name);
  std::string contents, error;
  ReadResult result = readFile(path, contents, error);
  if (result == ReadResult::missing) return {};
  DecodedRecord decoded;
  if (result == ReadResult::read) {
    decoded = decodeRecord(contents);
    if (decoded.problems.empty()) return decoded.values;
    for (const auto& problem : decoded.problems) error += (error.empty() ? "" : ", ") + problem;
  }
  std::string copy = keepBadFile(path);
  debugLog("FileStore: " + path.string() + " " + error + "; opened " +
           (decoded.values.empty() ? "as an empty record" : "without those members") +
           (copy.empty() ? ", and no copy of it could be kept" : ", bad file kept as " + copy));
  return decoded.values;
}

bool FileStore::write(const std::string& name, const StoreValues& values) {
  std::string error;
  if (!validName(name))
    error = "the name \"" + name + "\" is no file name";
  else if (makeFolders(folder_, 0700, error) &&
           writeFileAtomically(recordPath(name), encodeRecord(values), 0600, error))
    return true;
  debugLog("FileStore: flush of " + name + " failed: " + error);
  return false;
}

}  // namespace kavela
