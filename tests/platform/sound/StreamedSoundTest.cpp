#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "platform/MainQueue.h"
#include "platform/sound/MixerSoundDevice.h"
#include "platform/sound/PcmCursor.h"
#include "platform/sound/PlaybackClock.h"
#include "platform/sound/TuneCopy.h"
#include "RunMainQueue.h"

namespace kavela {
namespace {

std::vector<int16_t> drain(PcmCursor& cursor, long frames, int piece) {
  std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
  for (long at = 0; at < frames; at += piece) cursor.fill(out.data() + at * 2, static_cast<int>(std::min<long>(piece, frames - at)));
  return out;
}

// What the mixer hears of a whole decoded sound from `from`, two play-throughs, in stereo.
std::vector<int16_t> expected(const DecodedSound& sound, long from, int throughs, long frames) {
  std::vector<int16_t> out;
  for (long f = from; f < from + frames; ++f) {
    bool over = f >= sound.frames() * throughs;
    long i = f % sound.frames();
    int16_t l = over ? 0 : sound.samples[i * sound.channels];
    int16_t r = over ? 0 : sound.samples[i * sound.channels + sound.channels - 1];
    out.push_back(l);
    out.push_back(r);
  }
  return out;
}

// A folder of its own for a test's files, removed after it.
struct Scratch {
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("kavela-tunes-" + std::to_string(getpid()) + "-" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  Scratch() { std::filesystem::create_directories(dir); }
  ~Scratch() { std::filesystem::remove_all(dir); }
  std::string at(const std::string& name) const { return (dir / name).string(); }
};

// The tune read as it plays, from its file or from its decoded copy, is the tune decoded
// whole, sample for sample: from its start and from the middle, over the seam between two
// play-throughs, in mixing buffers of any size, and silence once the last play-through is out.
TEST(StreamedTune, PlaysTheSameSamplesAsTheWholeDecodedTune) {
  std::string path = soundDir() + "/Music03.ogg";
  auto whole = decodeSound(path);
  ASSERT_TRUE(whole);
  long length = whole->frames();
  ASSERT_GT(length, 40L * kSoundRate);
  Scratch scratch;
  std::string copy = scratch.at("Music03.pcm");
  ASSERT_TRUE(writeTuneCopy(path, copy, std::atomic<bool>{false}));
  struct Reader { const char* name; std::function<std::unique_ptr<PcmCursor>(long, int)> open; };
  for (const Reader& reader : {Reader{"file", [&](long from, int n) { return streamTune(path, from, n); }},
                               Reader{"copy", [&](long from, int n) { return playTuneCopy(path, copy, from, n); }}}) {
    struct Case { long from; int piece; };
    for (Case c : {Case{0, 1024}, Case{length - 3000, 777}, Case{length / 2, 4096}}) {
      auto cursor = reader.open(c.from, 2);
      ASSERT_TRUE(cursor) << reader.name;
      long frames = std::min<long>(12000, 2 * length - c.from + 500);
      EXPECT_EQ(drain(*cursor, frames, c.piece), expected(*whole, c.from, 2, frames)) << reader.name << " from " << c.from;
    }
    auto last = reader.open(2 * length - 100, 2);
    std::vector<int16_t> tail(2 * 400);
    EXPECT_FALSE(last->fill(tail.data(), 400)) << reader.name << ": the end is written";
    EXPECT_EQ(std::vector<int16_t>(tail.begin() + 200, tail.end()), std::vector<int16_t>(600, 0)) << reader.name;
  }
}

// A copy is played only while it is whole and its tune's file is the one it was made from.
TEST(TuneCopy, AStaleOrDamagedCopyIsNotPlayed) {
  Scratch scratch;
  std::string ogg = scratch.at("Music03.ogg"), copy = scratch.at("Music03.pcm");
  std::filesystem::copy_file(soundDir() + "/Music03.ogg", ogg);
  EXPECT_FALSE(playTuneCopy(ogg, copy, 0, 1)) << "no copy yet";
  ASSERT_TRUE(writeTuneCopy(ogg, copy, std::atomic<bool>{false}));
  EXPECT_TRUE(tuneCopyFits(ogg, copy));
  std::filesystem::last_write_time(ogg, std::filesystem::last_write_time(ogg) + std::chrono::seconds(5));
  EXPECT_FALSE(tuneCopyFits(ogg, copy)) << "the tune changed since";
  EXPECT_FALSE(playTuneCopy(ogg, copy, 0, 1));
  ASSERT_TRUE(writeTuneCopy(ogg, copy, std::atomic<bool>{false}));
  std::filesystem::resize_file(copy, std::filesystem::file_size(copy) - 4);
  EXPECT_FALSE(tuneCopyFits(ogg, copy)) << "cut short";
  std::atomic<bool> stop{true};
  EXPECT_FALSE(writeTuneCopy(ogg, copy, stop)) << "stopped half way";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.dir), {}), 2) << "nothing half-written is left";
  EXPECT_FALSE(writeTuneCopy(scratch.at("NoSuchTune.ogg"), scratch.at("NoSuchTune.pcm"), std::atomic<bool>{false}));
}

TEST(DecodedSound, MonoPlaysOnBothSidesAndLoopsItsPlayThroughs) {
  auto sound = decodeSound(soundDir() + "/Select01.ogg");
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->channels, 1);
  long frames = sound->frames() * 3;
  auto cursor = playDecoded(sound, 10, 3);
  EXPECT_EQ(drain(*cursor, frames, 500), expected(*sound, 10, 3, frames));
  EXPECT_FALSE(decodeSound(soundDir() + "/NoSuchSound.ogg"));
}

TEST(PlaybackClock, StandsStillWhileHeldAndEndsAfterItsLength) {
  PlaybackClock clock(100, 1100, 5000);  // 100 ms into a sound, to 1100 ms into it
  EXPECT_DOUBLE_EQ(clock.positionMs(5250), 350);
  EXPECT_DOUBLE_EQ(clock.endsAtMs(), 6000);
  clock.hold(5300);
  EXPECT_DOUBLE_EQ(clock.positionMs(9000), 400);
  EXPECT_FALSE(clock.ended(1e9));
  clock.release(7300);
  EXPECT_DOUBLE_EQ(clock.positionMs(7400), 500);
  EXPECT_DOUBLE_EQ(clock.endsAtMs(), 8000);
  EXPECT_TRUE(clock.ended(8000));
  EXPECT_DOUBLE_EQ(clock.positionMs(9999), 1100);
}

// Muted, the device closes once its grace has passed and the tune plays on by its clock:
// its end arrives on time, and unmuted it is heard again from where it stands.
TEST(MixerSound, MutedTheDeviceClosesAndTheTuneStillEndsOnTime) {
  auto device = MixerSoundDevice::open();
  if (!device) GTEST_SKIP() << "no audio driver";
  device->setGraceMs(50);
  auto tune = device->play("Start01", 0, 2, {0});
  int ends = 0;
  Connection c = tune->onSoundComplete.connect([&] { ++ends; });
  auto started = std::chrono::steady_clock::now();
  runMainQueue([&] { return !device->audioOpen(); }, 1000);
  EXPECT_FALSE(device->audioOpen()) << "nothing heard: the device is closed";
  tune->setTransform({1});
  EXPECT_TRUE(device->audioOpen()) << "heard again";
  runMainQueue([&] { return ends > 0; }, 3000);
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  EXPECT_EQ(ends, 1);
  EXPECT_GE(ms, 2 * device->lengthMs("Start01") - 5) << "never before its time";
  EXPECT_LT(ms, 2 * device->lengthMs("Start01") + 300);
  runMainQueue([&] { return !device->audioOpen(); }, 1000);
  EXPECT_FALSE(device->audioOpen()) << "closed again once the tune has played out";
}

// Given a folder, the device's worker leaves a fitting copy of every tune there, and a tune
// played meanwhile or after it still plays and ends.
TEST(MixerSound, TheWorkerCopiesEveryTuneOnce) {
  auto device = MixerSoundDevice::open();
  if (!device) GTEST_SKIP() << "no audio driver";
  Scratch scratch;
  device->keepTuneCopies(scratch.dir.string());
  device->startDecoding();
  auto tune = device->play("Music03", 0, 1, {1});
  std::vector<std::string> tunes = {"Music02", "Music03", "MusicE"};
  auto copied = [&] {
    return std::all_of(tunes.begin(), tunes.end(), [&](const std::string& t) {
      return tuneCopyFits(soundDir() + "/" + t + ".ogg", scratch.at(t + ".pcm"));
    });
  };
  runMainQueue(copied, 60000);
  EXPECT_TRUE(copied());
  int ends = 0;
  tune->stop();
  auto again = device->play("Music03", device->lengthMs("Music03") - 300, 1, {1});
  Connection c = again->onSoundComplete.connect([&] { ++ends; });
  runMainQueue([&] { return ends > 0; }, 3000);
  EXPECT_EQ(ends, 1) << "played from its copy to its end";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.dir), {}), long(tunes.size()));
}

// Away, a playback holds where it stands: its end comes that much later.
TEST(MixerSound, AwayThePlaybackHoldsItsPlace) {
  auto device = MixerSoundDevice::open();
  if (!device) GTEST_SKIP() << "no audio driver";
  auto chime = device->play("Select02", 0, 1, {1});
  int ends = 0;
  Connection c = chime->onSoundComplete.connect([&] { ++ends; });
  auto started = std::chrono::steady_clock::now();
  device->setPaused(true);
  runMainQueue([] { return false; }, 400);
  EXPECT_EQ(ends, 0);
  device->setPaused(false);
  runMainQueue([&] { return ends > 0; }, 2000);
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  EXPECT_EQ(ends, 1);
  EXPECT_GE(ms, 400 + device->lengthMs("Select02") - 5);
  EXPECT_LT(ms, 400 + device->lengthMs("Select02") + 300);
}

}  // namespace
}  // namespace kavela
