/*
 * Stands in for the real device and makes it on first need, through open() or the first play or
 * length query. Pausing alone does not open it; the wish is kept in paused_.
 */
#include "platform/sound/LateSoundDevice.h"

#include "platform/sound/SilentSoundDevice.h"

namespace kavela {

void LateSoundDevice::open() {
  if (device_) return;
  device_ = open_ ? open_() : nullptr;
  if (!device_) device_ = std::make_unique<SilentSoundDevice>();
  if (paused_) device_->setPaused(true);
}

SoundDevice& LateSoundDevice::device() {
  open();
  return *device_;
}

std::shared_ptr<SoundChannel> LateSoundDevice::play(const std::string& asset, double startMs, int playThroughs,
                                                    const SoundTransform& t) {
  auto channel = device().play(asset, startMs, playThroughs, t);
  remember({asset, startMs, playThroughs, t.volume, channel});
  return channel;
}

void LateSoundDevice::applyLevels() {
  if (device_) device_->applyLevels();
}

void LateSoundDevice::setPaused(bool paused) {
  paused_ = paused;
  if (device_) device_->setPaused(paused);
}

}  // namespace kavela
