#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/MainQueue.h"
#include "platform/sound/MixerSoundDevice.h"
#include "platform/sound/PcmCursor.h"
#include "RunMainQueue.h"

namespace kavela {
namespace {

// An output that can take back what it queued, as the PulseAudio stream does, driven by hand:
// the test says how much it asks for and which frame is heard when the tunes change.
class HandOutput : public TuneOutput {
 public:
  struct State {
    TuneOutput::Source* source = nullptr;
    std::vector<int16_t> stream;  // everything written, by frame of the stream
    long heard = 0;
    bool open = false;
  };
  HandOutput(TuneOutput::Source& source, State& state) : state_(state) {
    state_.source = &source;
    state_.stream.clear();
    state_.heard = 0;
    state_.open = true;
  }
  ~HandOutput() override { state_.open = false; }
  void lock() override {}
  void unlock() override {}
  bool rewritable() const override { return true; }
  void remix() override {
    long queued = static_cast<long>(state_.stream.size() / 2) - state_.heard;
    state_.source->heardFrom(state_.heard);
    state_.stream.resize(static_cast<size_t>(state_.heard) * 2);
    ask(state_, queued);
  }
  static void ask(State& state, long frames) {
    size_t at = state.stream.size();
    state.stream.resize(at + static_cast<size_t>(frames) * 2);
    state.source->mixTunes(state.stream.data() + at, static_cast<int>(frames));
  }

 private:
  State& state_;
};

std::vector<int16_t> framesOf(const std::vector<int16_t>& v, long from, long frames) {
  return {v.begin() + from * 2, v.begin() + (from + frames) * 2};
}
std::vector<int16_t> atVolume(std::vector<int16_t> v, int volume) {
  for (int16_t& s : v) s = static_cast<int16_t>(s * volume / 128);
  return v;
}
std::vector<int16_t> tuneFrames(const DecodedSound& tune, long from, long frames) {
  return {tune.samples.begin() + from * 2, tune.samples.begin() + (from + frames) * 2};
}

// The frame of `tune` at which `heard` starts (its clock moves a little while it is placed),
// searched from `near` over 10 ms; -1 where it matches none.
long tuneFrameAt(const std::vector<int16_t>& heard, const DecodedSound& tune, long near) {
  for (long at = near; at < near + 441; ++at)
    if (std::equal(heard.begin(), heard.end(), tune.samples.begin() + at * 2)) return at;
  return -1;
}

struct Rewritable : ::testing::Test {
  void SetUp() override {
    device = MixerSoundDevice::open();
    if (!device) GTEST_SKIP() << "no audio driver";
    device->openTunesWith([this](TuneOutput::Source& s) { return std::make_unique<HandOutput>(s, out); });
    tune = decodeSound(soundDir() + "/Music03.ogg");
    ASSERT_TRUE(tune);
  }
  std::unique_ptr<MixerSoundDevice> device;
  HandOutput::State out;
  std::shared_ptr<const DecodedSound> tune;
};

// What was queued ahead is mixed again from the frame heard: at the new volume from there on,
// the tune going on sample for sample where it stood.
TEST_F(Rewritable, ANewVolumeIsMixedAgainFromTheFrameHeard) {
  auto channel = device->play("Music03", 1000, 1, {1});
  HandOutput::ask(out, 44100);
  long from = tuneFrameAt(out.stream, *tune, framesOfMs(1000));
  ASSERT_GE(from, 0) << "the tune from where its clock stands";
  out.heard = 10000;
  channel->setTransform({0.5});
  ASSERT_EQ(out.stream.size(), 44100u * 2) << "the same stretch queued, written again";
  EXPECT_EQ(framesOf(out.stream, 0, 10000), tuneFrames(*tune, from, 10000)) << "what was heard stays";
  EXPECT_EQ(framesOf(out.stream, 10000, 34100), atVolume(tuneFrames(*tune, from + 10000, 34100), 64));
  HandOutput::ask(out, 5000);
  EXPECT_EQ(framesOf(out.stream, 44100, 5000), atVolume(tuneFrames(*tune, from + 44100, 5000), 64)) << "and on";
}

// A tune started while another's mix is queued is heard from the frame heard now, not after
// the queue; stopped, the other one plays on alone from there.
TEST_F(Rewritable, ASecondTuneStartsAndStopsAtTheFrameHeard) {
  auto first = device->play("Music03", 0, 1, {1});
  HandOutput::ask(out, 30000);
  long from = tuneFrameAt(out.stream, *tune, 0);
  ASSERT_GE(from, 0);
  out.heard = 20000;
  auto second = device->play("Music03", 0, 1, {0.25});
  long started = -1;
  for (long at = 0; at < 441 && started < 0; ++at) {
    std::vector<int16_t> both = tuneFrames(*tune, from + 20000, 10000);
    std::vector<int16_t> other = atVolume(tuneFrames(*tune, at, 10000), 32);
    for (size_t i = 0; i < both.size(); ++i) both[i] = static_cast<int16_t>(std::clamp(both[i] + other[i], -32768, 32767));
    if (framesOf(out.stream, 20000, 10000) == both) started = at;
  }
  EXPECT_GE(started, 0) << "both heard from frame 20000 on, the second from its start";
  out.heard = 25000;
  second->stop();
  EXPECT_EQ(framesOf(out.stream, 25000, 5000), tuneFrames(*tune, from + 25000, 5000)) << "the first alone again";
}

// A tune whose end is mixed but still queued keeps its output until its clock ends, so the
// queued end is heard; then the output closes.
TEST_F(Rewritable, AQueuedEndIsHeardBeforeTheOutputCloses) {
  double length = device->lengthMs("Music03");
  auto channel = device->play("Music03", length - 400, 1, {1});
  int ends = 0;
  Connection c = channel->onSoundComplete.connect([&] { ++ends; });
  HandOutput::ask(out, 44100);  // past its end
  runMainQueue([] { return false; }, 100);
  EXPECT_TRUE(out.open) << "its end not heard yet";
  EXPECT_EQ(ends, 0);
  runMainQueue([&] { return ends > 0 && !out.open; }, 3000);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(out.open) << "closed once its clock ended";
}

}  // namespace
}  // namespace kavela
