/*
 * Cuts rendered sounds to length and sets their level. cutLoop and trim count in whole frames and
 * return a new Audio with the input's rate and channels, with a fade no longer than the piece they
 * return. level works in place: it measures with peakDb and rmsDb, then applies one gain to the
 * whole sound, so it belongs after the cutting.
 */
#include "Edit.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kavela::sfx {
namespace {

constexpr double kPi = 3.14159265358979323846;

std::size_t toFrames(double seconds, int rate) {
  return static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * rate));
}

// Silence has no logarithm; -300 stands for it and falls under the limit at which level() leaves a
// sound alone.
double db(double v) { return v > 0 ? 20 * std::log10(v) : -300; }

}  // namespace

Audio cutLoop(const Audio& in, double passSeconds, double fadeSeconds) {
  std::size_t pass = toFrames(passSeconds, in.rate);
  std::size_t fade = std::min(pass, toFrames(fadeSeconds, in.rate));
  if (pass == 0 || in.frames() < 2 * pass) throw std::runtime_error("render shorter than two passes");
  Audio out{in.rate, in.channels, {}};
  const std::size_t ch = in.channels;
  out.samples.assign(in.samples.begin() + pass * ch, in.samples.begin() + 2 * pass * ch);
  for (std::size_t k = 0; k < fade; ++k) {
    // Raised cosine from the second pass's end to the first pass's end.
    double w = 0.5 - 0.5 * std::cos(kPi * (k + 1) / (fade + 1));
    // The same index reaches the end of the first pass in `in` and the end of the second in `out`.
    std::size_t frame = pass - fade + k;
    for (std::size_t c = 0; c < ch; ++c) {
      float& s = out.samples[frame * ch + c];
      s = static_cast<float>(s * (1 - w) + in.samples[frame * ch + c] * w);
    }
  }
  return out;
}

Audio trim(const Audio& in, double seconds, double fadeSeconds) {
  std::size_t frames = toFrames(seconds, in.rate);
  std::size_t fade = std::min(frames, toFrames(fadeSeconds, in.rate));
  Audio out{in.rate, in.channels, in.samples};
  // Cuts a longer sound and pads a shorter one with zeros.
  out.samples.resize(frames * in.channels, 0.0f);
  for (std::size_t k = 0; k < fade; ++k) {
    double w = 0.5 + 0.5 * std::cos(kPi * (k + 1) / fade);  // reaches 0 on the last frame
    std::size_t frame = frames - fade + k;
    for (int c = 0; c < in.channels; ++c) out.samples[frame * in.channels + c] *= static_cast<float>(w);
  }
  return out;
}

double peakDb(const Audio& a) {
  float peak = 0;
  for (float s : a.samples) peak = std::max(peak, std::fabs(s));
  return db(peak);
}

double rmsDb(const Audio& a) {
  if (a.samples.empty()) return db(0);
  double sum = 0;
  for (float s : a.samples) sum += static_cast<double>(s) * s;
  return db(std::sqrt(sum / a.samples.size()));
}

void level(Audio& a, double targetRmsDb, double maxPeakDb) {
  double peak = peakDb(a);
  if (peak <= -200) return;
  // The smaller gain wins: RMS -30 and peak -6 with targets -20 and -1 allow 10 and 5 dB, so 5 is
  // applied.
  double gainDb = std::min(targetRmsDb - rmsDb(a), maxPeakDb - peak);
  auto gain = static_cast<float>(std::pow(10.0, gainDb / 20));
  for (float& s : a.samples) s *= gain;
}

}  // namespace kavela::sfx
