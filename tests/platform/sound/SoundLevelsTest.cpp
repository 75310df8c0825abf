// The player's levels of tunes and short sounds (the side panel's volumes) over every channel's
// transform: heard at once on what plays, and under the mute toggle's transform of 0 nothing
// is heard at any level. Checked on the silent device and on SDL_mixer's own channel volumes
// (SDL's dummy audio driver).
#include <gtest/gtest.h>

#include "platform/Stage.h"
#include "platform/sound/MixerSoundDevice.h"
#include "platform/sound/SilentSoundDevice.h"

namespace kavela {
namespace {

struct LevelsBack {  // the levels are the run's: each test leaves them as it found them
  SoundDevice& device;
  ~LevelsBack() {
    device.setLevels({});
    SoundDevice::setCurrent(nullptr);
  }
};

void levelsOverTransforms(SoundDevice& device) {
  SoundDevice::setCurrent(&device);
  LevelsBack back{device};
  auto tune = device.play("Music02", 0, 1, {1});
  auto pop = device.play("Select01", 0, 1, {1});
  ASSERT_TRUE(tune->playing() && pop->playing());
  EXPECT_DOUBLE_EQ(tune->outputVolume(), 1);
  device.setLevels({0.4, 0.75});
  EXPECT_NEAR(tune->outputVolume(), 0.4, 0.01) << "the playing tune takes the music level at once";
  EXPECT_NEAR(pop->outputVolume(), 0.75, 0.01) << "a playing short sound takes the effects level";
  auto later = device.play("Select02", 0, 1, {0.5});
  EXPECT_NEAR(later->outputVolume(), 0.375, 0.01) << "a sound started later: its volume times the level";
  tune->setTransform({0});  // the mute toggle
  pop->setTransform({0});
  EXPECT_EQ(tune->outputVolume(), 0);
  EXPECT_EQ(pop->outputVolume(), 0);
  device.setLevels({1, 1});
  EXPECT_EQ(tune->outputVolume(), 0) << "full levels do not undo the mute";
  tune->setTransform({1});
  EXPECT_NEAR(tune->outputVolume(), 1, 0.01);
  tune->stop();
  pop->stop();
  later->stop();
}

TEST(SoundLevels, TunesAndEffectsHaveLevelsOfTheirOwn) {
  EXPECT_EQ(soundKindOf("Music02"), SoundKind::Music);
  EXPECT_EQ(soundKindOf("MusicE"), SoundKind::Music);
  EXPECT_EQ(soundKindOf("Select01"), SoundKind::Effects);
  EXPECT_EQ(soundKindOf("Shutter"), SoundKind::Effects);
}

TEST(SoundLevels, SilentDeviceHearsLevelsTimesTransforms) {
  Stage clock({640, 960, 30, 0xFFFFFFFF});  // silent sounds last their length on the engine clock
  SilentSoundDevice device;
  levelsOverTransforms(device);
}

TEST(SoundLevels, MixerChannelsPlayAtLevelsTimesTransforms) {
  auto device = MixerSoundDevice::open();
  if (!device) GTEST_SKIP() << "no audio driver";
  levelsOverTransforms(*device);
}

}  // namespace
}  // namespace kavela
