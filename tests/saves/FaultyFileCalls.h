#pragma once
// File calls that fail on a chosen call, for the save fault tests: every call of the store
// is counted, and the one numbered `failAt` fails as a full disk or a broken disk would.
#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/store/FileCalls.h"

namespace kavela::test {

struct FaultPlan {
  enum class Kind {
    error,       // the call fails with `error`
    shortWrite,  // a write writes only half of what it was given (other calls: as error)
    killBefore,  // the process is killed as the call begins
    killAfter,   // the process is killed once the call has returned
  };
  int failAt = 0;  // 1-based; 0 = no call fails
  Kind kind = Kind::error;
  int error = EIO;
  int calls = 0;  // calls made so far
  const char* failed = nullptr;  // the name of the call that failed
};

inline FaultPlan& faultPlan() {
  static FaultPlan plan;
  return plan;
}

// Makes one call through `real` as the plan says.
template <typename Result, typename Real>
Result planned(const char* name, Real real) {
  FaultPlan& plan = faultPlan();
  bool hit = ++plan.calls == plan.failAt;
  if (!hit) return real();
  plan.failed = name;
  switch (plan.kind) {
    case FaultPlan::Kind::killBefore:
      ::raise(SIGKILL);
      break;
    case FaultPlan::Kind::killAfter: {
      Result result = real();
      ::raise(SIGKILL);
      return result;
    }
    default:
      break;
  }
  errno = plan.error;
  return Result(-1);
}

inline FileCalls faultyFileCalls() {
  FileCalls calls = systemFileCalls();
  calls.open = [](const char* p, int f, mode_t m) { return planned<int>("open", [&] { return systemFileCalls().open(p, f, m); }); };
  // A failing close still closes: the descriptor is gone either way.
  calls.close = [](int fd) {
    bool failing = faultPlan().calls + 1 == faultPlan().failAt && faultPlan().kind == FaultPlan::Kind::error;
    if (failing) systemFileCalls().close(fd);
    return planned<int>("close", [&] { return systemFileCalls().close(fd); });
  };
  calls.read = [](int fd, void* b, size_t n) { return planned<ssize_t>("read", [&] { return systemFileCalls().read(fd, b, n); }); };
  calls.write = [](int fd, const void* b, size_t n) {
    bool cut = faultPlan().calls + 1 == faultPlan().failAt && faultPlan().kind == FaultPlan::Kind::shortWrite && n > 1;
    if (cut) {
      ++faultPlan().calls;
      faultPlan().failed = "write";
      return systemFileCalls().write(fd, b, n / 2);
    }
    return planned<ssize_t>("write", [&] { return systemFileCalls().write(fd, b, n); });
  };
  calls.fstat = [](int fd, struct stat* st) { return planned<int>("fstat", [&] { return systemFileCalls().fstat(fd, st); }); };
  calls.fsync = [](int fd) { return planned<int>("fsync", [&] { return systemFileCalls().fsync(fd); }); };
  calls.fchmod = [](int fd, mode_t m) { return planned<int>("fchmod", [&] { return systemFileCalls().fchmod(fd, m); }); };
  calls.mkostemp = [](char* p, int f) { return planned<int>("mkostemp", [&] { return systemFileCalls().mkostemp(p, f); }); };
  calls.rename = [](const char* a, const char* b) { return planned<int>("rename", [&] { return systemFileCalls().rename(a, b); }); };
  calls.link = [](const char* a, const char* b) { return planned<int>("link", [&] { return systemFileCalls().link(a, b); }); };
  calls.unlink = [](const char* p) { return planned<int>("unlink", [&] { return systemFileCalls().unlink(p); }); };
  return calls;
}

// Puts the faulty calls in place for the scope, with a fresh plan.
class ScopedFaults {
 public:
  explicit ScopedFaults(FaultPlan plan) {
    faultPlan() = plan;
    fileCalls() = faultyFileCalls();
  }
  ~ScopedFaults() { fileCalls() = systemFileCalls(); }
  ScopedFaults(const ScopedFaults&) = delete;
  ScopedFaults& operator=(const ScopedFaults&) = delete;
};

}  // namespace kavela::test
