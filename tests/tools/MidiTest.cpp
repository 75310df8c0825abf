/*
 * Checks the MIDI bytes that writeMidi makes from score text read by parseScore. One test compares
 * a whole file byte for byte; the others pass the bytes through readTracks, which splits them into
 * tracks of events with absolute times. Track 0 carries meter and tempo and the voices follow in
 * order, so a test looks for its first voice at index 1.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "Midi.h"
#include "Score.h"

using kavela::score::parseScore;
using kavela::score::writeMidi;
using Bytes = std::vector<std::uint8_t>;

namespace {

struct Event {
  // Counted from the start of the track: the sum of all deltas so far.
  long tick;
  Bytes data;
};

// A small reader for what the writer emits: no running status, meta events only.
std::vector<std::vector<Event>> readTracks(const Bytes& b) {
  std::vector<std::vector<Event>> tracks;
  // Skips the header chunk: 4 bytes of name, 4 of length and 6 of content.
  size_t p = 14;
  while (p + 8 <= b.size()) {
    EXPECT_EQ(std::string(b.begin() + p, b.begin() + p + 4), "MTrk");
    size_t len = (size_t(b[p + 4]) << 24) | (b[p + 5] << 16) | (b[p + 6] << 8) | b[p + 7];
    size_t q = p + 8, end = q + len;
    long tick = 0;
    tracks.emplace_back();
    while (q < end) {
      long delta = 0;
      // Each byte gives 7 bits, highest first, and a set top bit means that another follows. 0x83
      // 0x60 gives 3, then 3 * 128 + 96 = 480.
      do delta = (delta << 7) | (b[q] & 0x7f);
      while (b[q++] & 0x80);
      tick += delta;
      // A meta event is 0xff, a type, a length byte and that many bytes, so 0xff 0x58 4 takes 7. A
      // program change takes 2 bytes and the other events 3.
      size_t n = b[q] == 0xff ? 3 + b[q + 2] : (b[q] & 0xf0) == 0xc0 ? 2 : 3;
      tracks.back().push_back({tick, Bytes(b.begin() + q, b.begin() + q + n)});
      q += n;
    }
    p = end;
  }
  return tracks;
}

TEST(SoundMidi, WritesOneNoteExactly) {
  auto score = parseScore("tempo 120\nmeter 4/4\nunit 1/4\nvoice v program=10 volume=100 pan=64\nv: c4 r:3 |\n");
  Bytes expected = {
      'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2, 0x01, 0xe0,
      'M', 'T', 'r', 'k', 0, 0, 0, 20,
      0, 0xff, 0x58, 4, 4, 2, 24, 8,            // 4/4
      0, 0xff, 0x51, 3, 0x07, 0xa1, 0x20,       // 500000 us a quarter
      0x8f, 0x00, 0xff, 0x2f, 0x00,             // end after 1920 ticks
      'M', 'T', 'r', 'k', 0, 0, 0, 46,
      0, 0xff, 0x03, 1, 'v',                    // track name
      0, 0xb0, 0, 0, 0, 0xb0, 32, 0,            // bank 0
      0, 0xc0, 10,                              // music box
      0, 0xb0, 7, 100, 0, 0xb0, 10, 64,         // volume, pan
      0, 0xb0, 91, 0, 0, 0xb0, 93, 0,           // no reverb, no chorus
      0, 0x90, 60, 80,                          // c4 on
      0x83, 0x60, 0x80, 60, 0,                  // off 480 ticks later
      0x8b, 0x20, 0xff, 0x2f, 0x00,             // end 1440 ticks later
  };
  EXPECT_EQ(writeMidi(score), expected);
}

TEST(SoundMidi, RepeatsPassesAndEndsAfterTheTail) {
  auto score = parseScore("unit 1/4\nvoice v\nv: c4 r:3 |\n");
  auto tracks = readTracks(writeMidi(score, 2, 480));
  ASSERT_EQ(tracks.size(), 2u);
  std::vector<long> ons, offs;
  for (auto& e : tracks[1]) {
    if (e.data[0] == 0x90) ons.push_back(e.tick);
    if (e.data[0] == 0x80) offs.push_back(e.tick);
  }
  EXPECT_EQ(ons, (std::vector<long>{0, 1920}));
  EXPECT_EQ(offs, (std::vector<long>{480, 2400}));
  for (auto& t : tracks) {
    EXPECT_EQ(t.back().data, (Bytes{0xff, 0x2f, 0x00}));
    // Both tracks, the one without notes too, run for two passes of 1920 ticks plus the tail of
    // 480: 4320.
    EXPECT_EQ(t.back().tick, 2 * 1920 + 480);
  }
}

TEST(SoundMidi, EndsANoteBeforeTheSamePitchStartsAgain) {
  auto score = parseScore("unit 1/4\nvoice v\nv: c4 c4 r:2 |\n");
  auto tracks = readTracks(writeMidi(score));
  std::vector<std::pair<long, int>> notes;
  // The mask lets both 0x80 and 0x90 through, while controls, program changes and meta events fall
  // out.
  for (auto& e : tracks[1])
    if ((e.data[0] & 0xe0) == 0x80) notes.emplace_back(e.tick, e.data[0]);
  // At tick 480 the off has to come before the on, or it would silence the note just started.
  EXPECT_EQ(notes, (std::vector<std::pair<long, int>>{{0, 0x90}, {480, 0x80}, {480, 0x90}, {960, 0x80}}));
}

TEST(SoundMidi, DrumVoicesShareChannelTenAndOnlyTheFirstSetsIt) {
  auto score = parseScore("unit 1/4\nvoice k drums program=25 volume=90\nvoice h drums\nk: kick:4 |\nh: hat:4 |\n");
  auto tracks = readTracks(writeMidi(score));
  ASSERT_EQ(tracks.size(), 3u);
  auto controls = [](const std::vector<Event>& t) {
    int n = 0;
    for (auto& e : t) n += (e.data[0] & 0xf0) == 0xb0 || (e.data[0] & 0xf0) == 0xc0;
    return n;
  };
  // Two for the bank, one for the program, and one each for volume, pan, reverb and chorus.
  EXPECT_EQ(controls(tracks[1]), 7);
  EXPECT_EQ(controls(tracks[2]), 0);
  for (int t = 1; t <= 2; ++t) {
    for (auto& e : tracks[t]) {
      if (e.data[0] != 0xff) {
        // Channels count from 0 in the status byte, so 9 is channel ten.
        EXPECT_EQ(e.data[0] & 0x0f, 9);
      }
    }
  }
  EXPECT_EQ(tracks[1][3].data, (Bytes{0xc9, 25}));
}

}  // namespace
