#include <gtest/gtest.h>

#include "platform/Stage.h"
#include "platform/sound/LateSoundDevice.h"
#include "platform/sound/SilentSoundDevice.h"
#include "support/TestStage.h"

namespace kavela {
namespace {

// A silent device that tells whether it is held paused.
class PausableDevice : public SilentSoundDevice {
 public:
  void setPaused(bool p) override { paused = p; }
  bool paused = false;
};

struct Opened {
  int times = 0;
  PausableDevice* device = nullptr;
  LateSoundDevice::Opener opener() {
    return [this] {
      ++times;
      auto d = std::make_unique<PausableDevice>();
      d->setLength("Tune", 100);
      device = d.get();
      return d;
    };
  }
};

TEST(LateSound, OpensOnlyWhenAskedAndOnce) {
  Opened opened;
  LateSoundDevice late(opened.opener());
  EXPECT_FALSE(late.isOpen());
  EXPECT_EQ(opened.times, 0);
  late.open();
  late.open();
  EXPECT_TRUE(late.isOpen());
  EXPECT_EQ(opened.times, 1);
}

// A sound asked for before the device opened opens it at once and plays on it: its channel
// is the device's own, so a later volume change reaches the playing sound.
TEST(LateSound, ASoundBeforeTheOpeningOpensTheDeviceAndPlaysOnIt) {
  Stage stage{test::kTestStage};
  Opened opened;
  LateSoundDevice late(opened.opener());
  auto channel = late.play("Tune", 0, 2, {0.5});
  ASSERT_TRUE(late.isOpen());
  ASSERT_EQ(opened.device->played.size(), 1u);
  EXPECT_EQ(opened.device->played[0].asset, "Tune");
  EXPECT_EQ(opened.device->played[0].playThroughs, 2);
  EXPECT_EQ(opened.device->played[0].channel.lock(), channel);
  EXPECT_EQ(late.played.size(), 1u) << "the game's device keeps its own record too";
  channel->setTransform({0});
  EXPECT_DOUBLE_EQ(opened.device->played[0].channel.lock()->transform().volume, 0);
  EXPECT_DOUBLE_EQ(late.lengthMs("Tune"), 100);
}

// The window went away before the device opened: the device opens held, and lets go when the
// window is back.
TEST(LateSound, APauseBeforeTheOpeningHoldsTheDevice) {
  Opened opened;
  LateSoundDevice late(opened.opener());
  late.setPaused(true);
  EXPECT_FALSE(late.isOpen()) << "a pause alone opens nothing";
  late.open();
  EXPECT_TRUE(opened.device->paused);
  late.setPaused(false);
  EXPECT_FALSE(opened.device->paused);
}

// No audio device opens: the game plays on silently, every sound lasting its length.
TEST(LateSound, WithoutAnAudioDeviceTheSoundsAreSilent) {
  Stage stage{test::kTestStage};
  LateSoundDevice late([] { return std::unique_ptr<SoundDevice>(); });
  int ends = 0;
  auto channel = late.play("Start01", 0, 1, {1});
  Connection c = channel->onSoundComplete.connect([&] { ++ends; });
  EXPECT_TRUE(channel->playing());
  for (int i = 0; i < 60 && ends == 0; ++i) stage.tick();
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace kavela
