/*
 * Hands out one changeable table of calls, started as a copy of the constant system table. The
 * initialisers must follow the field order of FileCalls.
 */
#include "platform/store/FileCalls.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace kavela {
namespace {
// The system's open is variadic, so its address does not fit the field.
int openFile(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
}  // namespace

const FileCalls& systemFileCalls() {
  static const FileCalls calls{openFile, ::close,    ::read,     ::write,  ::fstat, ::fsync,
                               ::fchmod, ::mkostemp, ::rename,   ::link,   ::unlink};
  return calls;
}

FileCalls& fileCalls() {
  static FileCalls calls = systemFileCalls();
  return calls;
}

}  // namespace kavela
