#include "platform/sound/SoundDevice.h"

#include <cstdlib>
#include <stdexcept>

namespace kavela {

namespace {
SoundDevice* currentDevice = nullptr;
}

SoundDevice& SoundDevice::current() {
  if (!currentDevice) throw std::logic_error("no sound device");
  return *currentDevice;
}

void SoundDevice::setCurrent(SoundDevice* device) { currentDevice = device; }

std::string soundDir() {
  if (const char* env = std::getenv("KAVELA_SOUND_DIR")) return env;
#ifdef KAVELA_SOUND_DIR
  return KAVELA_SOUND_DIR;
#else
  return "assets/sound";
#endif
}

}  // namespace kavela
