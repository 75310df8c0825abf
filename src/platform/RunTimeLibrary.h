#pragma once
#include <dlfcn.h>

#include <string>

namespace kavela {

// A library the game calls only where the machine has it (the sound mixer, the sound server,
// the X server's shared memory, the speech service): opened when first needed, its functions
// taken by name. Missing, or lacking a function, the game plays on without what it gives.
// It is never closed: the functions taken stay callable for the rest of the run.
class RunTimeLibrary {
 public:
  explicit RunTimeLibrary(const char* file) : handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) error_ = dlerror();
  }

  bool opened() const { return handle_ != nullptr; }
  // Why it could not be opened ("" when it was).
  const std::string& error() const { return error_; }

  // `fn` set to the library's function `name`, or nullptr where it lacks it.
  template <class Fn>
  void take(Fn& fn, const char* name) {
    fn = handle_ ? reinterpret_cast<Fn>(dlsym(handle_, name)) : nullptr;
    hasAll_ = hasAll_ && fn;
  }
  // Whether it opened and had every function taken.
  bool hasAll() const { return handle_ && hasAll_; }

 private:
  void* handle_;
  std::string error_;
  bool hasAll_ = true;
};

}  // namespace kavela
