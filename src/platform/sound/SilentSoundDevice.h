#pragma once
#include <map>

#include "platform/sound/SoundDevice.h"

namespace kavela {

// A sound device without sound: every rule of playback holds, each sound lasting its real
// length on the engine clock, so a screen that waits for a sound's end still moves on. Used
// without an audio device and by tests.
class SilentSoundDevice : public SoundDevice {
 public:
  explicit SilentSoundDevice(std::string dir = soundDir()) : dir_(std::move(dir)) {}
  std::shared_ptr<SoundChannel> play(const std::string& asset, double startMs, int playThroughs,
                                     const SoundTransform& t) override;
  double lengthMs(const std::string& asset) override;
  // Tests may give an asset a length of their own.
  void setLength(const std::string& asset, double ms) { lengths_[asset] = ms; }

 private:
  std::string dir_;
  std::map<std::string, double> lengths_;
};

}  // namespace kavela
