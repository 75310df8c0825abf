/*
 * Holds the run's sound levels, sorts assets into kinds and finds the sound folder.
 */
#include "platform/sound/SoundDevice.h"

#include <cstdlib>

#include "platform/xdg/GameDataFolder.h"

namespace kavela {

namespace {
SoundLevels levelsOfRun;
}

SoundKind soundKindOf(const std::string& asset) {
  return asset.rfind("Music", 0) == 0 ? SoundKind::Music : SoundKind::Effects;
}

const SoundLevels& soundLevels() { return levelsOfRun; }

void SoundDevice::setLevels(const SoundLevels& levels) {
  if (levels == levelsOfRun) return;
  // Stored before applyLevels(), because channels work out their volume from soundLevels(). Equal
  // levels return early and leave the channels untouched.
  levelsOfRun = levels;
  applyLevels();
}

void SoundDevice::setCurrent(SoundDevice* device) { open(device); }

std::string soundDir() {
  if (const char* env = std::getenv("KAVELA_SOUND_DIR"); env && *env) return env;
  return (gameDataFolder() / "sound").string();
}

}  // namespace kavela
