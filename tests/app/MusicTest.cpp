/*
 * Runs the game tick by tick on sound devices that only record what they are asked to play, and
 * checks the tune's repeats, the sound toggle and the fade-out. Most checks read the recorded
 * plays (asset, volume, play-throughs) or the live channels held by the root: soundChannel01 for
 * the tune and soundChannel02 for the latest short sound. The last two tests put a LateSoundDevice
 * in place of the fixture's device and must set the old one back before theirs is destroyed.
 */
#include "app/FadeOut.h"
#include "rooms/SoundOnOff.h"
#include "app/StartPage.h"
#include "platform/sound/LateSoundDevice.h"
#include "support/GameFixture.h"

namespace kavela::testing {
namespace {

using Music = GameFixture;

// The play-through counts asked for at each play of the asset, oldest first; the length of the
// list is the number of plays.
std::vector<int> playThroughs(const SilentSoundDevice& sound, const std::string& asset) {
  std::vector<int> out;
  for (auto& p : sound.played)
    if (p.asset == asset) out.push_back(p.playThroughs);
  return out;
}

TEST_F(Music, TunePlaysThreeTimesThenTenMoreAgainAndAgain) {
  // Ten play-throughs of 100 ms last 1000 ms, about 30 ticks, so the 31 ticks below pass the end
  // of the second play but not of a third.
  sound.setLength("Music02", 100);  // 3 ticks a play-through
  startToHome();
  EXPECT_EQ(playThroughs(sound, "Music02"), (std::vector<int>{3}));
  ticks(10);  // 300 ms: the first three play-throughs are over
  EXPECT_EQ(playThroughs(sound, "Music02"), (std::vector<int>{3, 10}));
  ticks(31);
  EXPECT_EQ(playThroughs(sound, "Music02"), (std::vector<int>{3, 10, 10}));
  EXPECT_TRUE(root->musicPlaying);
}

TEST_F(Music, StoppedChannelDoesNotRestartTheTune) {
  sound.setLength("Music02", 100);
  startToHome();
  // Stopping is not the same as playing to the end: only the end starts the next ten
  // play-throughs. The 30 ticks are far more than the 300 ms the tune would have lasted.
  root->soundChannel01->stop();
  ticks(30);
  EXPECT_EQ(plays("Music02"), 1);
}

TEST_F(Music, ContinuationAttachesOncePerChannel) {
  sound.setLength("Music02", 100);
  startToHome();
  // The start of the tune has attached the continuation already. If these two calls counted as
  // well, the end of the channel would start the tune three times over.
  hub().attachMusicContinuation(root->soundChannel01);
  hub().attachMusicContinuation(root->soundChannel01);
  ticks(10);
  EXPECT_EQ(playThroughs(sound, "Music02"), (std::vector<int>{3, 10}));
}

TEST_F(Music, SoundOffOnTheTitleSilencesStartSoundAndMusicAndLaterToggles) {
  start();
  ASSERT_TRUE(tap("startPage.sound_startPage.soundButton"));
  EXPECT_EQ(root->startPage->sound_startPage.currentLabel(), "soundOff");
  EXPECT_FALSE(root->soundPlaying);
  tap("startPage.startButton");
  EXPECT_EQ(sound.played.back().asset, "Start01");
  // With the sound off, sounds are still played, at volume 0. That is why the tune can be made
  // heard later without being started again.
  EXPECT_DOUBLE_EQ(sound.played.back().volume, 0);
  tickUntil([&] { return root->startPage == nullptr; });
  auto music = sound.played.back();
  EXPECT_EQ(music.asset, "Music02");
  EXPECT_DOUBLE_EQ(music.volume, 0);
  auto* toggle = dynamic_cast<SoundOnOff*>(find("home.atHome.sound_atHome"));
  ASSERT_NE(toggle, nullptr);
  // The home room has a toggle of its own, which has to take over the state set on the title.
  EXPECT_EQ(toggle->currentLabel(), "soundOff");
  // Turning it on makes the playing tune heard at once.
  ASSERT_TRUE(tap("home.atHome.sound_atHome.soundButton"));
  EXPECT_DOUBLE_EQ(root->soundChannel01->transform().volume, 1);
  // root->trans is what later sounds are played with, so it has to change along with the running
  // channel.
  EXPECT_DOUBLE_EQ(root->trans.volume, 1);
}

TEST_F(Music, ToggleSilencesOnlyTheLatestShortSound) {
  startToHome();
  auto first = Sound("Select01").play(0, 1, root->trans);
  // Makes the first sound the latest short one, until playShortSound puts the second in its place.
  // The toggle then no longer reaches the first, which keeps its volume of 1.
  root->soundChannel02 = first;
  auto second = playShortSound(Sound("Select02"));
  ASSERT_TRUE(tap("home.atHome.sound_atHome.soundButton"));
  EXPECT_DOUBLE_EQ(second->transform().volume, 0);
  EXPECT_DOUBLE_EQ(first->transform().volume, 1);
  EXPECT_DOUBLE_EQ(root->soundChannel01->transform().volume, 0);
}

TEST_F(Music, FadeOutVolumesThenStop) {
  startToHome();
  auto channel = root->soundChannel01;
  auto& fade = hub().add(std::make_unique<FadeOut>(channel));
  // The drop grows with each tick up to the seventh, from 0.0056 to 0.2722; after that it is 0.07
  // a tick: 0.2222, 0.1522, 0.0822. The tenth tick stops the channel instead of setting another
  // volume.
  const double expected[] = {0.9944, 0.9722, 0.9222, 0.8333, 0.6944, 0.4944, 0.2222, 0.1522, 0.0822};
  root->finishFadeOut = false;
  for (double v : expected) {
    ticks(1);
    EXPECT_NEAR(channel->transform().volume, v, 0.00005);
    EXPECT_TRUE(channel->playing());
  }
  ticks(1);
  EXPECT_FALSE(channel->playing());
  EXPECT_TRUE(fade.finished());
  EXPECT_FALSE(root->musicPlaying);
  EXPECT_TRUE(root->finishFadeOut);
  EXPECT_TRUE(logged("BGM STOP"));
}

TEST_F(Music, FadeOutOfAStoppedChannelStillCountsItsTenTicks) {
  startToHome();
  auto channel = root->soundChannel01;
  channel->stop();
  root->finishFadeOut = false;
  // The fade counts ticks and does not look at the channel, so whoever waits for finishFadeOut
  // gets it even when the tune was stopped before. Until then musicPlaying stays true.
  auto& fade = hub().add(std::make_unique<FadeOut>(channel));
  ticks(9);
  EXPECT_FALSE(fade.finished());
  EXPECT_TRUE(root->musicPlaying);
  ticks(1);
  EXPECT_TRUE(fade.finished());
  EXPECT_FALSE(root->musicPlaying);
  EXPECT_TRUE(root->finishFadeOut);
}

// The window's game opens its audio device once the first frame is out (the host's order):
// the title asks for no sound before then, the toggle set meanwhile still silences the start
// chime and the tune, and turning it on again is heard on the device's own channel.
TEST_F(Music, TheAudioOpenedAfterTheFirstFrameStillTakesTheToggle) {
  // Points into the device that the late one owns; null until the factory has run.
  SilentSoundDevice* device = nullptr;
  LateSoundDevice late([&device]() -> std::unique_ptr<SoundDevice> {
    auto d = std::make_unique<SilentSoundDevice>();
    d->setLength("Music02", 100);
    device = d.get();
    return d;
  });
  SoundDevice::setCurrent(&late);
  // Sets the fixture's device back even when an ASSERT leaves the test early. Declared after the
  // late device, it is destroyed first, so the current device never points at a dead one.
  struct Back {
    SoundDevice& to;
    ~Back() { SoundDevice::setCurrent(&to); }
  } back{sound};
  start();
  ticks(1);  // the first frame
  EXPECT_FALSE(late.isOpen()) << "the title played a sound before its first frame";
  ASSERT_TRUE(tap("startPage.sound_startPage.soundButton"));
  late.open();
  ASSERT_TRUE(tap("startPage.startButton"));
  ASSERT_NE(device, nullptr);
  // Exactly one play: the chime is the first sound the opened device is given.
  ASSERT_EQ(device->played.size(), 1u);
  EXPECT_EQ(device->played[0].asset, "Start01");
  EXPECT_DOUBLE_EQ(device->played[0].volume, 0);
  ASSERT_GE(tickUntil([&] { return root->startPage == nullptr; }), 0);
  ticks(1);
  ASSERT_EQ(device->played.back().asset, "Music02");
  EXPECT_DOUBLE_EQ(device->played.back().volume, 0);
  ticks(10);  // the tune goes on past its first play-throughs
  EXPECT_EQ(device->played.back().asset, "Music02");
  EXPECT_EQ(device->played.back().playThroughs, 10);
  ASSERT_TRUE(tap("home.atHome.sound_atHome.soundButton"));
  EXPECT_DOUBLE_EQ(device->played.back().channel.lock()->transform().volume, 1);
}

// A tap that plays a sound before the device has opened opens it at once: nothing is lost.
TEST_F(Music, ASoundBeforeTheAudioOpenedOpensIt) {
  // No call to open() follows: the tap on the start button has to open the device by itself, and
  // the chime must be playing on it.
  LateSoundDevice late([] { return std::make_unique<SilentSoundDevice>(); });
  SoundDevice::setCurrent(&late);
  struct Back {
    SoundDevice& to;
    ~Back() { SoundDevice::setCurrent(&to); }
  } back{sound};
  start();
  ASSERT_TRUE(tap("startPage.startButton"));
  EXPECT_TRUE(late.isOpen());
  ASSERT_EQ(late.played.size(), 1u);
  EXPECT_EQ(late.played[0].asset, "Start01");
  EXPECT_TRUE(late.played[0].channel.lock()->playing());
}

}  // namespace
}  // namespace kavela::testing
