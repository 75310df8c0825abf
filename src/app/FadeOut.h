#pragma once
#include <memory>

#include "platform/DisplayObject.h"
#include "platform/sound/SoundDevice.h"

namespace kavela {

// Fades one music channel out over ten ticks, then stops it. An element without art.
class FadeOut : public DisplayObject {
 public:
  explicit FadeOut(std::shared_ptr<SoundChannel> channel);
  bool finished() const { return finished_; }
  // Ends the fade at once and gives the channel the shared volume back: the tune plays on.
  void cancel();
  double volume() const { return own_.volume; }
  std::string kind() const override { return "FadeOut"; }

 protected:
  void addedToStage() override;

 private:
  void tick();
  std::shared_ptr<SoundChannel> channel_;
  SoundTransform own_;
  int i_ = 1;
  bool finished_ = false;
  Connection tick_;
};

}  // namespace kavela
