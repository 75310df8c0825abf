#pragma once
// Helpers of the adapter tests: temporary folders, environment variables, fake programs,
// forked children and the debug log.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/DebugLog.h"

namespace kavela::test {

// A fresh folder under the system's temporary folder, removed with all it holds.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kavela-test-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored))
      std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

inline void writeFile(const std::filesystem::path& path, const std::string& contents) {
  std::ofstream(path, std::ios::binary) << contents;
}

// Sets (or with nullopt removes) an environment variable until the end of the scope.
class ScopedEnv {
 public:
  ScopedEnv(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
    if (const char* old = std::getenv(name_.c_str())) old_ = old;
    set(value);
  }
  ~ScopedEnv() { set(old_); }

 private:
  void set(const std::optional<std::string>& value) {
    if (value)
      ::setenv(name_.c_str(), value->c_str(), 1);
    else
      ::unsetenv(name_.c_str());
  }
  std::string name_;
  std::optional<std::string> old_;
};

// Writes an executable shell script `name` into `folder`.
inline void writeProgram(const std::filesystem::path& folder, const std::string& name,
                         const std::string& body) {
  writeFile(folder / name, "#!/bin/sh\n" + body);
  std::filesystem::permissions(folder / name, std::filesystem::perms::owner_all);
}

inline bool logged(const std::string& part) {
  for (const auto& line : capturedDebugLines())
    if (line.find(part) != std::string::npos) return true;
  return false;
}

// Runs `body` in a forked child and returns its report ("" when all went well). With
// `asNobody`, a child of root first becomes the user nobody, so that file permissions
// hold for it; `folder` is handed to that user. A report beginning "skip:" means the
// child could not be set up. Children start no threads: the parent's do not exist there.
inline std::string inChild(bool asNobody, const std::filesystem::path& folder,
                           const std::function<std::string()>& body) {
  constexpr uid_t kNobody = 65534;
  if (asNobody && ::geteuid() == 0 && ::chown(folder.c_str(), kNobody, kNobody) != 0)
    return "skip: cannot hand the folder to nobody";
  int ends[2];
  if (::pipe(ends) != 0) return "skip: no pipe";
  pid_t child = ::fork();
  if (child == 0) {
    ::close(ends[0]);
    std::string report;
    if (asNobody && ::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
      report = "skip: cannot become nobody";
    else
      report = body();
    if (::write(ends[1], report.data(), report.size()) < 0) _exit(2);
    _exit(0);
  }
  ::close(ends[1]);
  std::string report;
  char buffer[4096];
  ssize_t count;
  while ((count = ::read(ends[0], buffer, sizeof buffer)) > 0) report.append(buffer, size_t(count));
  ::close(ends[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) report += " (the child died)";
  return report;
}

// Collects the failed checks of a child's body.
struct ChildChecks {
  std::string report;
  void check(bool ok, const std::string& what) {
    if (!ok) report += what + "; ";
  }
};

}  // namespace kavela::test
