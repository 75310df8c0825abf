/*
 * Checks what parseScore makes of score text, both good and bad. Good texts go through notesOf and
 * are compared note by note, or are read for channels, length and tempo; bad ones must throw a
 * ScoreError naming the right line. The two tables run as parameterised tests, with caseName
 * turning their descriptions into test names.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "Score.h"

using kavela::score::Note;
using kavela::score::parseScore;
using kavela::score::Score;
using kavela::score::ScoreError;

namespace {

// A quarter is 480 ticks, so a unit of 1/8 is 240 and a 4/4 bar is 8 units or 1920 ticks. The
// bodies are written to fill whole bars, since a bar line anywhere else is an error.
const char* kHead = "tempo 120\nmeter 4/4\nunit 1/8\n";

// The notes of voice `v` in a score of kHead, `decl` (voice lines) and `body`.
std::vector<Note> notesOf(const std::string& decl, const std::string& body) {
  Score s = parseScore(std::string(kHead) + decl + "\n" + body + "\n");
  // Looks at the first voice alone; at() throws if the text declared none.
  return s.voices.at(0).notes;
}

struct NotesCase {
  const char* what;
  const char* decl;
  const char* body;
  // Start tick, length in ticks, pitch and velocity. A rest moves the time on but adds no note.
  std::vector<Note> expected;
};

void PrintTo(const NotesCase& c, std::ostream* os) { *os << c.what; }

class SoundScoreNotes : public testing::TestWithParam<NotesCase> {};

TEST_P(SoundScoreNotes, ReadsAsWritten) {
  const NotesCase& c = GetParam();
  EXPECT_EQ(notesOf(c.decl, c.body), c.expected) << c.what;
}

// Test names may hold letters, digits and underscores, so "a voice's own unit" becomes
// a_voice_s_own_unit. The cast matters because isalnum is undefined for negative values.
std::string caseName(const char* what) {
  std::string name;
  for (const char* c = what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
}

// In the staccato case c4:2. takes 480 ticks but sounds for 240, so d4 still starts at 480; its
// accent lifts 70 to 90. In the phrase case $p^2 turns 60 and 64 into 62 and 66, *2 plays the pair
// twice, and after the rest $p^-12 gives 48 and 52. A tie joins equal pitches: from [c4 e4] to [c4
// g4], c4 runs on for 1920 ticks while e4 stops at 960.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundScoreNotes,
    testing::Values(
        NotesCase{"pitches", "voice v", "v: c4 c#4 bb3 b3 a0 f#5 g9 r |",
                  {{0, 240, 60, 80}, {240, 240, 61, 80}, {480, 240, 58, 80}, {720, 240, 59, 80},
                   {960, 240, 21, 80}, {1200, 240, 78, 80}, {1440, 240, 127, 80}}},
        NotesCase{"lengths in units", "voice v", "v: c4:3 d4:1/2 e4:3/2 f4:2 r |",
                  {{0, 720, 60, 80}, {720, 120, 62, 80}, {840, 360, 64, 80}, {1200, 480, 65, 80}}},
        NotesCase{"a voice's own unit", "voice v unit=1/16", "v: c4:2 d4:14 |",
                  {{0, 240, 60, 80}, {240, 1680, 62, 80}}},
        NotesCase{"staccato sounds half, accent and velocity", "voice v velocity=70",
                  "v: c4:2. d4:2> v50 e4:4 |", {{0, 240, 60, 70}, {480, 480, 62, 90}, {960, 960, 64, 50}}},
        NotesCase{"chords", "voice v", "v: [c4 e4 g4]:4 r:4 |",
                  {{0, 960, 60, 80}, {0, 960, 64, 80}, {0, 960, 67, 80}}},
        NotesCase{"a tie joins the same pitch only", "voice v",
                  "v: c4:2- c4:2 c4:2 d4:2- e4:2 r:6 |",
                  {{0, 960, 60, 80}, {960, 480, 60, 80}, {1440, 480, 62, 80}, {1920, 480, 64, 80}}},
        NotesCase{"ties run through chords", "voice v", "v: [c4 e4]:4- [c4 g4]:4 |",
                  {{0, 1920, 60, 80}, {0, 960, 64, 80}, {960, 960, 67, 80}}},
        NotesCase{"phrases: transposed, repeated, nested", "def p c4 e4\ndef q $p^2*2\nvoice v",
                  "v: $q r:2 $p^-12 |",
                  {{0, 240, 62, 80}, {240, 240, 66, 80}, {480, 240, 62, 80}, {720, 240, 66, 80},
                   {1440, 240, 48, 80}, {1680, 240, 52, 80}}},
        NotesCase{"transpose moves notes, not drums", "transpose 3\nvoice v", "v: c4:8 |", {{0, 1920, 63, 80}}},
        NotesCase{"drums", "transpose 3\nvoice v drums", "v: kick:2 snare:2 [hat ohat]:4 |",
                  {{0, 480, 36, 80}, {480, 480, 38, 80}, {960, 960, 42, 80}, {960, 960, 46, 80}}},
        NotesCase{"lines append, comments end a line", "voice v", "v: c4:4 % d4\nv: e4:4 |",
                  {{0, 960, 60, 80}, {960, 960, 64, 80}}}),
    [](const testing::TestParamInfo<NotesCase>& i) { return caseName(i.param.what); });

TEST(SoundScore, GivesEachVoiceItsChannelAndDrumsTheTenth) {
  std::string text = std::string(kHead);
  std::string lines;
  for (int i = 0; i < 10; ++i) {
    std::string name = std::string("m") + char('0' + i);
    text += "voice " + name + "\n";
    // Held back so that all the voices are declared before the first line of notes. Each gets one
    // full bar of rest, because voices of different lengths are an error.
    lines += name + ": r:8 |\n";
  }
  text += "voice d drums\n" + lines;
  text += "d: r:8 |\n";
  Score s = parseScore(text);
  std::vector<int> channels;
  for (auto& v : s.voices) channels.push_back(v.channel);
  // The tenth melodic voice skips from 8 to 10, as 9 is kept for drums. The drum voice was
  // declared last and so comes last in the list.
  EXPECT_EQ(channels, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 9}));
}

TEST(SoundScore, MeasuresOnePassInSeconds) {
  Score s = parseScore("tempo 144\nmeter 3/4\nunit 1/4\nvoice v\nv: c4:3 | c4:3 |\n");
  EXPECT_EQ(s.length(), 2 * 3 * 480);
  // 60000000 / 144 is 416666.67, rounded to whole microseconds.
  EXPECT_EQ(s.microsPerQuarter(), 416667);
  // Six quarters of the rounded tempo give 2.500002 seconds, not 2.5, so the length matches what a
  // MIDI file with that tempo plays.
  EXPECT_DOUBLE_EQ(s.seconds(), 6 * 0.416667);
}

struct ErrorCase {
  const char* what;
  const char* text;
  // Counted from 1, within the text above.
  int line;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.what; }

class SoundScoreErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(SoundScoreErrors, NameTheLine) {
  const ErrorCase& c = GetParam();
  try {
    parseScore(c.text);
    // Reached when parseScore accepts the text; without it such a case would pass unnoticed.
    ADD_FAILURE() << c.what << ": no error";
  } catch (const ScoreError& e) {
    EXPECT_EQ(e.line(), c.line) << c.what << ": " << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoundScoreErrors,
    testing::Values(
        ErrorCase{"bar line inside a bar", "unit 1/8\nvoice v\nv: c4:3 |\n", 3},
        ErrorCase{"voices of different lengths", "unit 1/8\nvoice a\nvoice b\na: c4:8 |\nb: c4:16 |\n", 5},
        ErrorCase{"ends inside a bar", "unit 1/8\nvoice v\nv: c4:9\n", 3},
        ErrorCase{"unknown token", "unit 1/8\nvoice v\nv: c4 h4 |\n", 3},
        ErrorCase{"drum in a melodic voice", "voice v\nv: kick:8 |\n", 2},
        ErrorCase{"unknown phrase", "voice v\nv: $nope |\n", 2},
        ErrorCase{"a phrase that uses itself", "def p c4 $p\nvoice v\nv: $p\n", 3},
        ErrorCase{"unknown voice", "voice v\nw: c4:8 |\n", 2},
        ErrorCase{"transposed out of range", "transpose 12\nvoice v\nv: g9:8 |\n", 3},
        ErrorCase{"length of no whole ticks", "voice v\nv: c4:1/7 |\n", 2},
        ErrorCase{"marks on a rest", "voice v\nv: r:8. |\n", 2},
        ErrorCase{"second drum voice sets the channel", "voice a drums\nvoice b volume=50 drums\n", 2},
        ErrorCase{"unknown line", "tempo 120\ntempi 3\n", 2}),
    [](const testing::TestParamInfo<ErrorCase>& i) { return caseName(i.param.what); });

}  // namespace
