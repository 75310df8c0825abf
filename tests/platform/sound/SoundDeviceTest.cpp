#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/MainQueue.h"
#include "platform/Stage.h"
#include "support/TestStage.h"
#include "platform/sound/MixerSoundDevice.h"
#include "platform/sound/SilentSoundDevice.h"
#include "platform/sound/SoundLength.h"

namespace kavela {
namespace {

TEST(SilentSound, EachSoundLastsItsRealLengthTimesItsPlayThroughs) {
  Stage stage{test::kTestStage};
  SilentSoundDevice device;
  double start01 = device.lengthMs("Start01");
  ASSERT_NEAR(start01, 700, 5);  // the start chime is about 0.7 s
  int ends = 0;
  auto channel = device.play("Start01", 0, 2, {1});
  Connection c = channel->onSoundComplete.connect([&] { ++ends; });
  int ticks = 0;
  while (ends == 0 && ticks < 200) {
    stage.tick();
    ++ticks;
  }
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(ticks, static_cast<int>(std::ceil(2 * start01 * 30 / 1000)));
  EXPECT_FALSE(channel->playing());
  for (int i = 0; i < 60; ++i) stage.tick();
  EXPECT_EQ(ends, 1);  // one end per channel
}

TEST(SilentSound, StoppedChannelReportsNoEnd) {
  Stage stage{test::kTestStage};
  SilentSoundDevice device;
  device.setLength("Tune", 100);
  int ends = 0;
  auto channel = device.play("Tune", 0, 1, {1});
  Connection c = channel->onSoundComplete.connect([&] { ++ends; });
  stage.tick();
  channel->stop();
  for (int i = 0; i < 30; ++i) stage.tick();
  EXPECT_EQ(ends, 0);
}

TEST(SilentSound, ForgottenChannelStillEndsAndTransformsAreKept) {
  Stage stage{test::kTestStage};
  SilentSoundDevice device;
  device.setLength("Pop", 50);
  std::weak_ptr<SoundChannel> weak;
  {
    auto channel = device.play("Pop", 0, 1, {0.5});
    EXPECT_DOUBLE_EQ(channel->transform().volume, 0.5);
    channel->setTransform({0.25});
    EXPECT_DOUBLE_EQ(channel->transform().volume, 0.25);
    weak = channel;
  }
  ASSERT_FALSE(weak.expired());  // a playing sound stays alive when the game forgets it
  ASSERT_EQ(device.played.size(), 1u);
  EXPECT_EQ(device.played[0].asset, "Pop");
  EXPECT_DOUBLE_EQ(device.played[0].volume, 0.5);
}

TEST(SilentSound, EveryAssetOfTheGameIsBuilt) {
  for (const char* asset : {"Music02", "MusicE", "Music03", "Start01", "Select01", "Select02", "Switch01", "Shutter"})
    EXPECT_GT(oggLengthMs(soundDir() + "/" + asset + ".ogg"), 0) << asset;
  EXPECT_GE(oggLengthMs(soundDir() + "/Music02.ogg"), 40000);
  EXPECT_LE(oggLengthMs(soundDir() + "/Music02.ogg"), 90000);
}

// The mixer through SDL's dummy audio driver: real playback on the audio thread, with the end
// handed to the main thread.
TEST(MixerSound, EndOfPlaybackArrivesOnTheMainThreadOnce) {
  auto device = MixerSoundDevice::open();
  if (!device) GTEST_SKIP() << "no audio driver";
  int ends = 0;
  auto channel = device->play("Select01", 0, 1, {1});
  ASSERT_TRUE(channel->playing());
  Connection c = channel->onSoundComplete.connect([&] { ++ends; });
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (ends == 0 && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    MainQueue::current().drain();
  }
  EXPECT_EQ(ends, 1);
  auto stopped = device->play("Start01", 0, 1, {1});
  int stoppedEnds = 0;
  Connection c2 = stopped->onSoundComplete.connect([&] { ++stoppedEnds; });
  stopped->stop();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  MainQueue::current().drain();
  EXPECT_EQ(stoppedEnds, 0);
}

// The tunes are decoded in the background only once asked (after the first frame): a sound
// played before that decodes on the spot, and one played while the worker decodes is ready too.
TEST(MixerSound, PlaysBeforeAndWhileTheBackgroundDecodes) {
  auto device = MixerSoundDevice::open();
  if (!device) GTEST_SKIP() << "no audio driver";
  auto early = device->play("Select02", 0, 1, {1});
  EXPECT_TRUE(early->playing());
  device->startDecoding();
  device->startDecoding();  // once is enough
  auto tune = device->play("Music03", 0, 1, {0.5});
  EXPECT_TRUE(tune->playing());
  EXPECT_DOUBLE_EQ(tune->transform().volume, 0.5);
  auto chime = device->play("Start01", 0, 1, {1});
  EXPECT_TRUE(chime->playing());
  tune->stop();
  chime->stop();
}

}  // namespace
}  // namespace kavela
