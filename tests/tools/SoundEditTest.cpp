/*
 * Checks looping, trimming, levelling, WAV files and the synthesiser on small clips built in
 * memory. Most clips have a rate of 1000, so one frame is one millisecond and seconds times 1000
 * give a frame index. Samples are interleaved: in a stereo clip, frame n of channel c is samples[2
 * * n + c]. The WAV tests put the process id in the file name, so that runs side by side do not
 * share a file, and remove it before checking.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "Audio.h"
#include "Edit.h"
#include "Synth.h"

using namespace kavela::sfx;

namespace {

// A stereo render of two passes: pass 1 ends on a different value than pass 2, as when
// the first pass started from silence; channel 1 is channel 0 negated.
Audio twoPasses(std::size_t pass) {
  Audio a{1000, 2, {}};
  // The 37 frames beyond two passes make a loop counted back from the render's end differ from one
  // that starts at frame pass.
  for (std::size_t i = 0; i < 2 * pass + 37; ++i) {
    float v = std::sin(0.05f * i) + (i < pass ? 0.0f : 0.5f);
    a.samples.push_back(v);
    a.samples.push_back(-v);
  }
  return a;
}

TEST(SoundCutLoop, KeepsTheSecondPassAndEndsOnWhatPrecedesIt) {
  const std::size_t pass = 400, fade = 50;
  Audio in = twoPasses(pass);
  Audio out = cutLoop(in, pass / 1000.0, fade / 1000.0);
  ASSERT_EQ(out.frames(), pass);
  ASSERT_EQ(out.channels, 2);
  // Frames 0 to 349 must be exact copies of input frames 400 to 749; only the last 50 may be
  // blended.
  for (std::size_t n = 0; n < pass - fade; ++n) ASSERT_EQ(out.samples[2 * n], in.samples[2 * (pass + n)]) << n;
  // The seam: the loop's last frame runs on into its first as the render did.
  for (int c = 0; c < 2; ++c) {
    // Input frame 399 is about 0.89, while frame 799, where an unfaded loop would end, is about
    // 1.28; the tolerance of 0.02 tells them apart.
    float last = out.samples[2 * (pass - 1) + c], beforeStart = in.samples[2 * (pass - 1) + c];
    EXPECT_NEAR(last, beforeStart, 0.02);
    EXPECT_EQ(out.samples[c], in.samples[2 * pass + c]);
  }
  // No step anywhere in the fade.
  for (std::size_t n = 1; n < pass; ++n) ASSERT_LT(std::fabs(out.samples[2 * n] - out.samples[2 * n - 2]), 0.06) << n;
}

TEST(SoundCutLoop, RefusesARenderShorterThanTwoPasses) {
  Audio in = twoPasses(400);
  // A pass of 0.5 s needs 1000 frames for two passes, and the render has 837.
  EXPECT_THROW(cutLoop(in, 0.5, 0.05), std::runtime_error);
}

TEST(SoundTrim, CutsPadsAndFadesToSilence) {
  Audio in{1000, 1, std::vector<float>(300, 0.5f)};
  // From 300 frames, 0.2 s cuts to 200 and 0.5 s pads to 500.
  for (double seconds : {0.2, 0.5}) {
    Audio out = trim(in, seconds, 0.05);
    ASSERT_EQ(out.frames(), std::size_t(seconds * 1000));
    EXPECT_EQ(out.samples[0], 0.5f);
    EXPECT_EQ(out.samples.back(), 0.0f);
  }
  Audio cut = trim(in, 0.2, 0.05);
  // The fade covers the last 50 of 200 frames, so 149 is the last untouched sample and 175 lies
  // halfway down.
  EXPECT_EQ(cut.samples[149], 0.5f);
  EXPECT_LT(cut.samples[175], 0.5f);
}

TEST(SoundLevel, ReachesTheRmsUnlessThePeakWouldPassItsLimit) {
  Audio quiet{1000, 1, {0.01f, -0.01f, 0.01f, -0.01f}};
  level(quiet, -20, -1);
  EXPECT_NEAR(rmsDb(quiet), -20, 0.01);
  // The spike peaks at -20 dB over an RMS of about -40 dB. The 20 dB the RMS asks for would lift
  // the peak to 0 dB, so the peak limit of -1 dB decides.
  Audio spiky{1000, 1, std::vector<float>(100, 0.001f)};
  spiky.samples[7] = 0.1f;
  level(spiky, -20, -1);
  EXPECT_NEAR(peakDb(spiky), -1, 0.01);
}

TEST(SoundWav, WritesFloatAndReadsItBack) {
  auto path = std::filesystem::temp_directory_path() / ("kavela_sound_edit_test-" + std::to_string(::getpid()) + ".wav");
  Audio a{22050, 2, {0.0f, 0.25f, -0.5f, 1.0f, -1.0f, 0.125f}};
  writeWav(path.string(), a);
  Audio b = readWav(path.string());
  std::filesystem::remove(path);
  EXPECT_EQ(b.rate, 22050);
  EXPECT_EQ(b.channels, 2);
  EXPECT_EQ(b.samples, a.samples);
}

TEST(SoundWav, ReadsSixteenBitPcmPastOtherChunks) {
  auto path = std::filesystem::temp_directory_path() / ("kavela_sound_pcm_test-" + std::to_string(::getpid()) + ".wav");
  // The LIST chunk declares one byte but takes two with its padding, so a reader that skips only
  // the declared size misses "data". The samples are little-endian: 0x4000 is 16384 / 32768 = 0.5
  // and 0x8000 is -32768 / 32768 = -1.
  const unsigned char bytes[] = {'R', 'I', 'F', 'F', 46, 0, 0, 0, 'W', 'A', 'V', 'E',
                                 'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0, 0x44, 0xac, 0, 0,
                                 0x88, 0x58, 1, 0, 2, 0, 16, 0,
                                 'L', 'I', 'S', 'T', 1, 0, 0, 0, 'x', 0,  // odd chunk, padded
                                 'd', 'a', 't', 'a', 4, 0, 0, 0, 0x00, 0x40, 0x00, 0x80};
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before readWav opens it.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
  Audio a = readWav(path.string());
  std::filesystem::remove(path);
  EXPECT_EQ(a.rate, 44100);
  EXPECT_EQ(a.samples, (std::vector<float>{0.5f, -1.0f}));
}

TEST(SoundSynth, EverySoundPeaksAtFullScaleAndEndsSilent) {
  for (const std::string& name : soundNames()) {
    Audio a = synthesise(name);
    ASSERT_GT(a.frames(), 1000u) << name;
    EXPECT_NEAR(peakDb(a), 0, 0.1) << name;
    EXPECT_EQ(a.samples.back(), 0.0f) << name;
    for (float s : a.samples) ASSERT_TRUE(std::isfinite(s)) << name;
  }
  EXPECT_THROW(synthesise("kazoo"), std::invalid_argument);
}

}  // namespace
