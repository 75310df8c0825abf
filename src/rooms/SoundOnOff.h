#pragma once
#include "platform/Clip.h"
#include "platform/sound/SoundDevice.h"

namespace kavela {

// The sound toggle on every screen: frame "soundOn" or "soundOff". It switches every sound
// of the game on or off at once through the shared volume.
class SoundOnOff : public Clip {
 public:
  SoundOnOff();
  Clip& soundButton;

 protected:
  void setUp() override;
  void tearDown() override;

 private:
  void tap();
  SoundTransform own_;
  Connection tap_;
};

}  // namespace kavela
