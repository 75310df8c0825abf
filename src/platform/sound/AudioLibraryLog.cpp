#include "platform/sound/AudioLibraryLog.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/DebugLog.h"

namespace kavela {
namespace {

// ALSA's error handler and its setter (alsa/error.h), by hand: SDL opens libasound itself
// when it tries ALSA, and the game needs no ALSA headers to quiet it.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void alsaMessage(const char* file, int line, const char* function, int err, const char* fmt, ...) {
  char text[512];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(text, sizeof text, fmt, args);
  va_end(args);
  std::string entry = std::string("ALSA lib ") + (file ? file : "?") + ":" + std::to_string(line) + ":(" +
                      (function ? function : "?") + ") " + text;
  debugLog(err ? entry + ": " + std::to_string(err) : entry);
}

void sdlMessage(void*, int category, SDL_LogPriority priority, const char* message) {
  debugLog(std::string("SDL: ") + (message ? message : ""));
}

}  // namespace

void routeAudioLibraryMessages() {
  static bool done = false;
  if (done) return;
  done = true;
  SDL_LogSetOutputFunction(&sdlMessage, nullptr);
  // The same library SDL loads later (one copy per process), so the handler stays for it.
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!alsa) return;
  if (auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&alsaMessage);
}

}  // namespace kavela
