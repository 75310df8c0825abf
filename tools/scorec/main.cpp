// kavela_scorec: turns a score of ours into a Standard MIDI File.
//   kavela_scorec IN.score OUT.mid [--repeat N] [--tail-beats N] [--length-file FILE]
// --length-file writes the seconds of one pass, which the loop cutter needs.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "Midi.h"
#include "Score.h"

// Returns 0 on success, 1 when a file or the score fails and 2 for wrong usage. The score is
// parsed before OUT is opened, so a faulty score leaves an earlier OUT untouched.
int main(int argc, char** argv) {
  using namespace kavela::score;
  if (argc < 3) {
    std::cerr << "usage: kavela_scorec IN.score OUT.mid [--repeat N] [--tail-beats N] [--length-file FILE]\n";
    return 2;
  }
  std::string in = argv[1], out = argv[2], lengthFile;
  int repeats = 1;
  long tailBeats = 0;
  for (int i = 3; i + 1 < argc; i += 2) {
    std::string opt = argv[i];
    if (opt == "--repeat") repeats = std::stoi(argv[i + 1]);
    else if (opt == "--tail-beats") tailBeats = std::stol(argv[i + 1]);
    else if (opt == "--length-file") lengthFile = argv[i + 1];
    else {
      std::cerr << "kavela_scorec: unknown option " << opt << "\n";
      return 2;
    }
  }
  std::ifstream file(in);
  if (!file) {
    std::cerr << in << ": cannot read\n";
    return 1;
  }
  std::stringstream text;
  text << file.rdbuf();
  Score score;
  try {
    score = parseScore(text.str());
  } catch (const ScoreError& e) {
    std::cerr << in << ": " << e.what() << "\n";
    return 1;
  }
  // A tail beat is a quarter note whatever the meter's unit: 2 beats are 960 ticks, in 6/8 too.
  auto bytes = writeMidi(score, repeats, tailBeats * kTicksPerQuarter);
  std::ofstream mid(out, std::ios::binary);
  mid.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open also leaves the stream in a failed state, so this one test covers opening and
  // writing.
  if (!mid) {
    std::cerr << out << ": cannot write\n";
    return 1;
  }
  if (!lengthFile.empty()) {
    std::ofstream len(lengthFile);
    char buf[64];
    // Counts neither repeats nor tail. Nine decimals are far finer than one sample at 44.1 kHz, so
    // the text form does not shift a cut.
    std::snprintf(buf, sizeof buf, "%.9f\n", score.seconds());
    len << buf;
    if (!len) {
      std::cerr << lengthFile << ": cannot write\n";
      return 1;
    }
  }
  return 0;
}
