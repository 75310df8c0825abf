/*
 * Names a copy after a hash of what was read, so finding that name on the disk means the work is
 * already done. Otherwise the file is linked or copied, and only after that success are older
 * copies trimmed, so a failure costs none of them.
 */
#include "platform/store/BadCopies.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <sys/stat.h>
#include <vector>

#include "platform/store/FileCalls.h"

namespace kavela {
namespace {

// Takes the running hash, so several pieces can be chained into one.
std::uint64_t fnv1a(std::uint64_t hash, std::string_view bytes) {
  for (unsigned char c : bytes) hash = (hash ^ c) * 0x100000001b3ull;
  return hash;
}

// Removes the oldest copies past `limit`, never `keep`.
void trimCopies(const std::filesystem::path& path, const std::string& keep, int limit) {
  const std::string prefix = path.filename().string() + ".bad-";
  struct Copy {
    std::filesystem::path path;
    long long age;
  };
  std::vector<Copy> copies;
  std::error_code failed;
  for (std::filesystem::directory_iterator it(path.parent_path(), failed), end; !failed && it != end;
       it.increment(failed)) {
    std::string name = it->path().filename().string();
    struct stat info {};
    if (name.rfind(prefix, 0) != 0 || it->path() == keep || ::lstat(it->path().c_str(), &info) != 0) continue;
    // A hard link shares its file's modification time, so this age tells when the bad file was
    // last written, not when it was kept.
    copies.push_back({it->path(), (long long)info.st_mtim.tv_sec * 1000000000ll + info.st_mtim.tv_nsec});
  }
  std::sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) {
    // Equal times fall back to the path, which keeps the order definite.
    return a.age != b.age ? a.age < b.age : a.path < b.path;
  });
  // The kept copy takes one place of the limit: with a limit of 8 and 10 others, 7 stay and the 3
  // oldest go.
  const std::size_t others = std::size_t(std::max(limit - 1, 0));
  for (std::size_t i = 0; i + others < copies.size(); ++i) fileCalls().unlink(copies[i].path.c_str());
}

}  // namespace

std::string badFingerprint(const SmallFile& file) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  // Status, problem and size are hashed as well, so files whose contents were not read can still
  // differ.
  hash = fnv1a(hash, std::to_string(int(file.status)) + ":" + file.problem + ":" + std::to_string(file.size) + ":");
  hash = fnv1a(hash, file.contents);
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", (unsigned long long)hash);
  return text;
}

std::string keepBadCopy(const std::filesystem::path& path, const SmallFile& file, int limit) {
  std::string copy = path.string() + ".bad-" + badFingerprint(file);
  struct stat info {};
  if (::lstat(copy.c_str(), &info) == 0) return copy;  // this bad file was kept before
  // A hard link keeps the bad file whatever it is, without reading it again.
  bool kept = fileCalls().link(path.c_str(), copy.c_str()) == 0;
  if (!kept && (file.status == SmallFile::Status::read || file.status == SmallFile::Status::tooLarge)) {
    std::error_code failed;
    kept = std::filesystem::copy_file(path, copy, failed);
  }
  // On an empty result FileStore::read marks the record to be left on the device.
  if (!kept) return "";
  trimCopies(path, copy, limit);
  return copy;
}

}  // namespace kavela
