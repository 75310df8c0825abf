#pragma once
#include <memory>

#include "platform/Facility.h"
#include "platform/sound/SoundDevice.h"

namespace kavela {

// Where the run's short sounds play: at the shared volume, each one's channel becoming the
// effects channel. The document root opens it with its own volume and effects channel, so the
// parts below it play their taps without reaching it.
class ShortSounds : public Facility<ShortSounds> {
 public:
  static constexpr const char* kNotOpen =
      "no short sounds: a part played one before the document root was made or after it was destroyed";
  ShortSounds(const SoundTransform& volume, std::shared_ptr<SoundChannel>& channel) : volume_(volume), channel_(channel) {
    open(this);
  }
  ~ShortSounds() { close(this); }
  ShortSounds(const ShortSounds&) = delete;
  ShortSounds& operator=(const ShortSounds&) = delete;

  std::shared_ptr<SoundChannel> play(const Sound& sound) {
    channel_ = sound.play(0, 1, volume_);
    return channel_;
  }

 private:
  const SoundTransform& volume_;
  std::shared_ptr<SoundChannel>& channel_;
};

// A short sound: played once from its start with the shared volume; its channel becomes the
// run's effects channel. Starting one never stops the one before.
inline std::shared_ptr<SoundChannel> playShortSound(const Sound& sound) { return ShortSounds::current().play(sound); }

}  // namespace kavela
