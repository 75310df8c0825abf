#pragma once
// A score of the game's music: voices of notes on a grid of MIDI ticks, read from
// the text format described in tools/scorec/README.md.
#include <stdexcept>
#include <string>
#include <vector>

namespace kavela::score {

constexpr long kTicksPerQuarter = 480;
constexpr long kTicksPerWhole = 4 * kTicksPerQuarter;

struct Note {
  long start = 0;   // ticks from the start of the score
  long length = 0;  // sounding ticks
  int pitch = 60;   // MIDI key, 60 = c4
  int velocity = 80;
  bool operator==(const Note& o) const {
    return start == o.start && length == o.length && pitch == o.pitch && velocity == o.velocity;
  }
};

struct Voice {
  std::string name;
  int channel = 0;
  int program = 0;  // General MIDI program, 0-based
  int bank = 0;
  int volume = 100;
  int pan = 64;
  int velocity = 80;  // velocity of notes until a `vNN` changes it
  bool drums = false;
  long unit = kTicksPerWhole / 8;  // ticks of a note without a length
  long length = 0;                 // ticks written so far
  std::vector<Note> notes;
};

struct Score {
  int tempo = 120;  // quarter notes a minute
  int beatsPerBar = 4;
  int beatUnit = 4;
  std::vector<Voice> voices;

  long barTicks() const { return beatsPerBar * kTicksPerWhole / beatUnit; }
  // Ticks of one pass; every voice has this length.
  long length() const { return voices.empty() ? 0 : voices.front().length; }
  // The tempo as a MIDI file holds it: whole microseconds per quarter note.
  long microsPerQuarter() const { return (60'000'000L + tempo / 2) / tempo; }
  // Seconds of one pass at that tempo.
  double seconds() const;
};

class ScoreError : public std::runtime_error {
 public:
  ScoreError(int line, const std::string& what)
      : std::runtime_error("line " + std::to_string(line) + ": " + what), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// Reads a score; throws ScoreError naming the line of the first fault.
Score parseScore(const std::string& text);

}  // namespace kavela::score
