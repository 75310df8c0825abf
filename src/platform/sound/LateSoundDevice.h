#pragma once
#include <functional>
#include <memory>

#include "platform/sound/SoundDevice.h"

namespace kavela {

// The game's sound device, opened once the first frame is out: opening the audio device, and
// the decoding of the tunes that follows, must not hold up the first picture. A sound played
// (or a length asked for) before then opens it at once, so nothing is lost; a pause asked for
// before it opens holds when it does.
class LateSoundDevice : public SoundDevice {
 public:
  using Opener = std::function<std::unique_ptr<SoundDevice>()>;
  explicit LateSoundDevice(Opener open) : open_(std::move(open)) {}

  // Opens the device now, if it is not open yet.
  void open();
  bool isOpen() const { return device_ != nullptr; }

  std::shared_ptr<SoundChannel> play(const std::string& asset, double startMs, int playThroughs,
                                     const SoundTransform& t) override;
  double lengthMs(const std::string& asset) override { return device().lengthMs(asset); }
  void setPaused(bool paused) override;
  void applyLevels() override;

 private:
  SoundDevice& device();
  Opener open_;
  std::unique_ptr<SoundDevice> device_;
  bool paused_ = false;
};

}  // namespace kavela
