#include "Synth.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>

#include "Edit.h"

namespace kavela::sfx {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kRate = 44100;

// Fixed-seed noise, so every build renders the same sounds.
class Noise {
 public:
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
  }

 private:
  std::uint32_t state_ = 0x2545f491;
};

// RBJ cookbook band-pass (constant peak gain) and high-pass filters.
class Biquad {
 public:
  static Biquad bandPass(double hz, double q) { return make(hz, q, true); }
  static Biquad highPass(double hz, double q) { return make(hz, q, false); }
  double operator()(double x) {
    double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
    return y;
  }

 private:
  static Biquad make(double hz, double q, bool band) {
    double w = 2 * kPi * hz / kRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    double a0 = 1 + alpha;
    Biquad f;
    if (band) {
      f.b0_ = alpha / a0, f.b1_ = 0, f.b2_ = -alpha / a0;
    } else {
      f.b0_ = (1 + c) / 2 / a0, f.b1_ = -(1 + c) / a0, f.b2_ = (1 + c) / 2 / a0;
    }
    f.a1_ = -2 * c / a0, f.a2_ = (1 - alpha) / a0;
    return f;
  }
  double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A struck mode of a small hard body: a decaying sine.
struct Mode {
  double hz, amp, decay;  // decay: seconds to fall by 1/e
};

// The sound of `seconds`, each sample drawn by `at(t)`; normalised to full scale
// and faded to silence over its last 8 ms.
Audio render(double seconds, const std::function<double(double)>& at) {
  Audio a;
  a.samples.resize(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < a.samples.size(); ++i) a.samples[i] = static_cast<float>(at(double(i) / kRate));
  level(a, 0, 0);
  return trim(a, seconds, 0.008);
}

// A soft limiter: loud transients are rounded off so that a click carries as much energy
// as the game's other short sounds without its first spike deciding its level.
double soft(double x, double drive) { return std::tanh(drive * x) / std::tanh(drive); }

// Modes plus a high-passed noise burst, struck at `t0`.
class Click {
 public:
  Click(double t0, double gain, std::vector<Mode> modes, double noiseAmp, double noiseDecay)
      : t0_(t0), gain_(gain), modes_(std::move(modes)), noiseAmp_(noiseAmp), noiseDecay_(noiseDecay) {}
  double operator()(double t) {
    double x = t - t0_;
    if (x < 0) return 0;
    double s = 0;
    for (const Mode& m : modes_) s += m.amp * std::exp(-x / m.decay) * std::sin(2 * kPi * m.hz * x);
    s += noiseAmp_ * std::exp(-x / noiseDecay_) * hp_(noise_.next());
    return gain_ * s;
  }

 private:
  double t0_, gain_;
  std::vector<Mode> modes_;
  double noiseAmp_, noiseDecay_;
  Noise noise_;
  Biquad hp_ = Biquad::highPass(1500, 0.7);
};

// A soft rising bubble pop.
Audio pop() {
  double phase = 0;
  return render(0.11, [phase](double t) mutable {
    double hz = 420 + 520 * (1 - std::exp(-t / 0.018));
    phase += 2 * kPi * hz / kRate;
    double env = (1 - std::exp(-t / 0.0015)) * std::exp(-t / 0.028);
    return env * (std::sin(phase) + 0.18 * std::sin(2 * phase));
  });
}

// A springy bump: a small knock, then a falling tone that wobbles like a spring.
Audio spring() {
  double phase = 0;
  Click knock(0, 0.35, {{2400, 0.6, 0.0015}, {900, 0.5, 0.004}}, 0.4, 0.001);
  return render(0.30, [phase, knock](double t) mutable {
    double wobble = 1 + 0.16 * std::exp(-t / 0.1) * std::sin(2 * kPi * 13 * t);
    double hz = (210 + 120 * std::exp(-t / 0.05)) * wobble;
    phase += 2 * kPi * hz / kRate;
    double env = (1 - std::exp(-t / 0.002)) * std::exp(-t / 0.09);
    double tone = std::sin(phase) + 0.35 * std::sin(2 * phase) + 0.12 * std::sin(3 * phase);
    return 0.8 * env * tone + knock(t);
  });
}

// A lamp's switch: the catch's faint tick, then the snap of the rocker on its body, which
// rings on a little in the lamp's hollow base.
Audio lampSwitch() {
  Click tick(0, 0.3, {{3100, 0.8, 0.003}, {5200, 0.5, 0.002}}, 0.5, 0.0008);
  Click snap(0.009, 1.0,
             {{2350, 1.0, 0.007}, {3900, 0.7, 0.005}, {6100, 0.4, 0.003}, {1250, 0.7, 0.012}, {420, 0.5, 0.02},
              {210, 0.45, 0.03}},
             0.6, 0.0012);
  return render(0.09, [tick, snap](double t) mutable { return soft(tick(t) + snap(t), 1.6); });
}

// A camera shutter: the blades open with a click, slide, and close with a firmer snap.
Audio shutter() {
  Click open(0, 0.7, {{1800, 0.6, 0.006}, {3200, 0.8, 0.005}, {5200, 0.5, 0.003}, {700, 0.4, 0.010}}, 0.8, 0.004);
  Click close(0.085, 1.0,
              {{1500, 0.7, 0.008}, {2700, 1.0, 0.006}, {4400, 0.6, 0.004}, {160, 0.5, 0.020}}, 0.9, 0.005);
  Click rattle1(0.112, 0.18, {{2900, 1.0, 0.003}, {4700, 0.6, 0.002}}, 0.3, 0.001);
  Click rattle2(0.128, 0.10, {{3300, 1.0, 0.003}}, 0.3, 0.001);
  Noise noise;
  Biquad band = Biquad::bandPass(3800, 1.2);
  return render(0.25, [=](double t) mutable {
    // The blades' slide between the clicks: a short hiss.
    double slide = t > 0.01 && t < 0.085 ? std::sin(kPi * (t - 0.01) / 0.075) : 0;
    double hiss = 0.12 * slide * band(noise.next());
    return soft(open(t) + close(t) + rattle1(t) + rattle2(t) + 2.2 * hiss, 1.6);
  });
}

}  // namespace

const std::vector<std::string>& soundNames() {
  static const std::vector<std::string> names = {"pop", "spring", "switch", "shutter"};
  return names;
}

Audio synthesise(const std::string& name) {
  if (name == "pop") return pop();
  if (name == "spring") return spring();
  if (name == "switch") return lampSwitch();
  if (name == "shutter") return shutter();
  throw std::invalid_argument("no sound named '" + name + "'");
}

}  // namespace kavela::sfx
