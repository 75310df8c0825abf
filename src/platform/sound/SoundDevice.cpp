#include "platform/sound/SoundDevice.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/xdg/GameDataFolder.h"

namespace kavela {

namespace {
SoundDevice* currentDevice = nullptr;
SoundLevels levelsOfRun;
}

SoundKind soundKindOf(const std::string& asset) {
  return asset.rfind("Music", 0) == 0 ? SoundKind::Music : SoundKind::Effects;
}

const SoundLevels& soundLevels() { return levelsOfRun; }

void SoundDevice::setLevels(const SoundLevels& levels) {
  if (levels == levelsOfRun) return;
  levelsOfRun = levels;
  applyLevels();
}

SoundDevice& SoundDevice::current() {
  if (!currentDevice) throw std::logic_error("no sound device");
  return *currentDevice;
}

void SoundDevice::setCurrent(SoundDevice* device) { currentDevice = device; }

std::string soundDir() {
  if (const char* env = std::getenv("KAVELA_SOUND_DIR"); env && *env) return env;
  return (gameDataFolder() / "sound").string();
}

}  // namespace kavela
