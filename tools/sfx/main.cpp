// kavela_sfx: the game's short sounds, and the cutting of rendered tunes.
//   kavela_sfx synth NAME OUT.wav [level]
//   kavela_sfx loop IN.wav PASS_SECONDS_FILE OUT.wav [level]   (IN holds two passes)
//   kavela_sfx trim IN.wav SECONDS OUT.wav [level]
// level: --rms DB (default -20) --peak DB (default -1) --fade SECONDS (default 0.05)
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "Audio.h"
#include "Edit.h"
#include "Synth.h"

namespace {

int usage() {
  std::cerr << "usage: kavela_sfx synth NAME OUT.wav | loop IN.wav LENGTH_FILE OUT.wav | "
               "trim IN.wav SECONDS OUT.wav  [--rms DB] [--peak DB] [--fade SECONDS]\n";
  return 2;
}

double readSeconds(const std::string& path) {
  std::ifstream f(path);
  double s = 0;
  if (!(f >> s) || s <= 0) throw std::runtime_error(path + ": no length in seconds");
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace kavela::sfx;
  std::string cmd = argc > 1 ? argv[1] : "";
  int fixed = cmd == "synth" ? 4 : (cmd == "loop" || cmd == "trim") ? 5 : 0;
  if (!fixed || argc < fixed) return usage();
  double rms = -20, peak = -1, fade = 0.05;
  for (int i = fixed; i + 1 < argc; i += 2) {
    std::string opt = argv[i];
    double v = std::atof(argv[i + 1]);
    if (opt == "--rms") rms = v;
    else if (opt == "--peak") peak = v;
    else if (opt == "--fade") fade = v;
    else return usage();
  }
  try {
    Audio out;
    if (cmd == "synth") out = synthesise(argv[2]);
    else if (cmd == "loop") out = cutLoop(readWav(argv[2]), readSeconds(argv[3]), fade);
    else out = trim(readWav(argv[2]), std::atof(argv[3]), fade);
    level(out, rms, peak);
    writeWav(argv[fixed - 1], out);
    std::cout << argv[fixed - 1] << ": " << double(out.frames()) / out.rate << " s, peak " << peakDb(out)
              << " dB, rms " << rmsDb(out) << " dB\n";
  } catch (const std::exception& e) {
    std::cerr << "kavela_sfx: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
