// How late a tune is heard to start, stop and change its volume on the real sound device: a
// tune plays through the game's sound device while the default sink's monitor is recorded, and
// each change is timed from the call to the first 10 ms that sound it (min / median / max).
// The monitor's small pieces keep the sink's own latency low. Needs a PulseAudio server
// (bench/with-sound.sh gives one with a null sink):
//   bench/with-sound.sh build/release/bench/tune_latency_bench
#include <SDL.h>
#include <pulse/simple.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "Goal.h"
#include "platform/MainQueue.h"
#include "platform/sound/MixerSoundDevice.h"
#include "platform/sound/TuneCopy.h"

namespace {

using namespace kavela;

double nowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The monitor's loudest sample over each 10 ms, with the time it was heard.
class Listener {
 public:
  bool start() {
    const pa_sample_spec format{PA_SAMPLE_S16NE, 44100, 2};
    const pa_buffer_attr attr{uint32_t(-1), uint32_t(-1), uint32_t(-1), uint32_t(-1), 441 * 4};
    int error = 0;
    in_ = pa_simple_new(nullptr, "tune latency", PA_STREAM_RECORD, "@DEFAULT_MONITOR@", "monitor", &format, nullptr, &attr,
                        &error);
    if (!in_) return false;
    thread_ = std::thread([this] { run(); });
    return true;
  }
  ~Listener() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (in_) pa_simple_free(in_);
  }
  // The first time after `from` whose peak passes `test`, minus `from` (-1: none within 3 s).
  double after(double from, const std::function<bool(int)>& test) {
    for (int tries = 0; tries < 300; ++tries) {
      {
        std::lock_guard lock(mutex_);
        for (auto [t, peak] : peaks_)
          if (t >= from && test(peak)) return t - from;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      MainQueue::current().drain();
    }
    return -1;
  }

 private:
  void run() {
    int16_t piece[441 * 2];
    int error = 0;
    while (!stop_ && pa_simple_read(in_, piece, sizeof piece, &error) == 0) {
      double heard = nowMs() - pa_simple_get_latency(in_, &error) / 1000.0 - 10;
      int peak = 0;
      for (int16_t s : piece) peak = std::max(peak, std::abs(int(s)));
      std::lock_guard lock(mutex_);
      peaks_.push_back({heard, peak});
    }
  }
  pa_simple* in_ = nullptr;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::vector<std::pair<double, int>> peaks_;
};

void wait(double ms) {
  double until = nowMs() + ms;
  while (nowMs() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    MainQueue::current().drain();
  }
}

// Prints the spread; returns the latest, or infinity when a change was never heard.
double report(const char* what, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  if (ms.empty() || ms.front() < 0) {
    std::printf("%s: not heard\n", what);
    return INFINITY;
  }
  std::printf("%s: %.0f / %.0f / %.0f ms\n", what, ms.front(), ms[ms.size() / 2], ms.back());
  return ms.back();
}

}  // namespace

int main() {
  Listener listener;
  if (!listener.start()) {
    std::puts("no sound server to listen to");
    return 1;
  }
  auto device = MixerSoundDevice::open();
  if (!device) {
    std::puts("no sound device");
    return 1;
  }
  std::filesystem::path copies = std::filesystem::temp_directory_path() / ("kavela-latency-" + std::to_string(getpid()));
  std::filesystem::create_directories(copies);
  device->keepTuneCopies(copies.string());
  device->startDecoding();
  std::string tune = "Music03";
  while (!tuneCopyFits(soundDir() + "/" + tune + ".ogg", (copies / (tune + ".pcm")).string())) wait(50);
  std::printf("a tune on the real device (SDL driver %s), heard on the sink's monitor; 6 starts, 5 of each other change\n",
              SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "none");
  auto loud = [](int peak) { return peak > 400; };
  auto silent = [](int peak) { return peak == 0; };
  auto quiet = [](int peak) { return peak < 300; };
  wait(3000);  // the short sounds' device, opened with the device, closes first
  double latest = 0;
  for (bool taps : {false, true}) {
    std::vector<double> starts, stops, softer, louder;
    double at = nowMs();
    auto channel = device->play(tune, 0, 9, {1});
    starts.push_back(listener.after(at, loud));
    auto change = [&](double volume, std::vector<double>& into, const std::function<bool(int)>& heard) {
      if (taps) device->play("Select02", 0, 1, {1}), wait(350);  // a tap's sound just before
      at = nowMs();
      channel->setTransform({volume});
      into.push_back(listener.after(at, heard));
    };
    for (int i = 0; i < 5; ++i) {
      wait(900);
      change(0, stops, silent);
      wait(400);
      change(1, starts, loud);
      wait(900);
      change(0.008, softer, quiet);
      wait(400);
      change(1, louder, loud);
    }
    channel->stop();
    std::printf(taps ? "with a short sound 350 ms before each change:\n" : "alone:\n");
    latest = std::max({latest, report("  tune heard after it starts (or is unmuted)", starts),
                       report("  tune silent after it is muted", stops),
                       report("  tune heard softer after its volume falls", softer),
                       report("  tune heard louder after its volume rises", louder)});
    wait(3000);
  }
  char figure[64];
  std::snprintf(figure, sizeof figure, "the latest heard %.0f ms after its call", latest);
  bench::printGoal("a tune's start, stop and volume change are heard within 50 ms, alone and among short sounds (pass: max)",
                   figure, latest <= 50);
  device.reset();
  std::filesystem::remove_all(copies);
  return 0;
}
