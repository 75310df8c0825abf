/*
 * Turns a score into the bytes of a format 1 MIDI file: a header, a tempo track and one track per
 * voice. writeMidi fixes the common end tick, then tempoTrack and voiceTrack collect events at
 * absolute ticks, which track sorts, turns into delta times and wraps in a chunk. Voices may share
 * a channel, so writeMidi remembers which channels have been set up.
 */
#include "Midi.h"

#include <algorithm>
#include <string>
#include <tuple>

namespace kavela::score {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Most significant byte first, as MIDI files require.
void put32(Bytes& b, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(v >> s));
}

// Splits the value into groups of seven bits, lowest first, then writes them in reverse with the
// top bit set on all but the last. 200 becomes 0x81 0x48. Zero still gives one byte, and five
// groups hold 32 bits.
void putVarLen(Bytes& b, std::uint32_t v) {
  std::uint8_t tmp[5];
  int n = 0;
  do {
    tmp[n++] = v & 0x7f;
    v >>= 7;
  } while (v);
  while (n--) b.push_back(static_cast<std::uint8_t>(tmp[n] | (n ? 0x80 : 0)));
}

struct Event {
  long tick;
  int order;  // note-offs before note-ons on the same tick
  Bytes data;
};

// Delta-timed events followed by the end of the track, wrapped in an MTrk chunk.
Bytes track(std::vector<Event> events, long end) {
  // The sort must be stable: setup events share tick 0 and order 0, and have to keep the order in
  // which they were added.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return std::tie(a.tick, a.order) < std::tie(b.tick, b.order);
  });
  Bytes body;
  long now = 0;
  for (auto& e : events) {
    putVarLen(body, static_cast<std::uint32_t>(e.tick - now));
    now = e.tick;
    body.insert(body.end(), e.data.begin(), e.data.end());
  }
  // If an event lies past the end, the end mark follows it at once instead of getting a negative
  // delta.
  putVarLen(body, static_cast<std::uint32_t>(std::max(0L, end - now)));
  for (std::uint8_t b : {0xff, 0x2f, 0x00}) body.push_back(b);
  Bytes out = {'M', 'T', 'r', 'k'};
  put32(out, static_cast<std::uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

Event meta(std::uint8_t type, const Bytes& payload) {
  Event e{0, 0, {0xff, type}};
  putVarLen(e.data, static_cast<std::uint32_t>(payload.size()));
  e.data.insert(e.data.end(), payload.begin(), payload.end());
  return e;
}

Bytes tempoTrack(const Score& s, long end) {
  // The time signature stores its unit as a power of two: 8 is written as 3.
  std::uint8_t log2unit = 0;
  while ((1 << log2unit) < s.beatUnit) ++log2unit;
  // Microseconds per quarter note, stored in three bytes: 500000 is 07 a1 20.
  auto us = static_cast<std::uint32_t>(s.microsPerQuarter());
  return track({meta(0x58, {static_cast<std::uint8_t>(s.beatsPerBar), log2unit, 24, 8}),
                meta(0x51, {static_cast<std::uint8_t>(us >> 16), static_cast<std::uint8_t>(us >> 8),
                            static_cast<std::uint8_t>(us)})},
               end);
}

// `setup`: the voice is the first on its channel and sets its bank, program, volume and pan.
Bytes voiceTrack(const Voice& v, bool setup, long passLength, int repeats, long end) {
  auto ch = static_cast<std::uint8_t>(v.channel);
  auto cc = [ch](std::uint8_t c, int value) {
    return Event{0, 0, {static_cast<std::uint8_t>(0xb0 | ch), c, static_cast<std::uint8_t>(value)}};
  };
  std::vector<Event> events = {meta(0x03, Bytes(v.name.begin(), v.name.end()))};
  if (setup) {
    // The bank comes before the program change, because a bank choice takes effect with the next
    // program.
    events.insert(events.end(),
                  {cc(0, v.bank), cc(32, 0),
                   Event{0, 0, {static_cast<std::uint8_t>(0xc0 | ch), static_cast<std::uint8_t>(v.program)}},
                   cc(7, v.volume), cc(10, v.pan), cc(91, 0), cc(93, 0)});
  }
  for (int r = 0; r < repeats; ++r) {
    long offset = r * passLength;
    for (const Note& n : v.notes) {
      auto key = static_cast<std::uint8_t>(n.pitch);
      events.push_back({offset + n.start, 2,
                        {static_cast<std::uint8_t>(0x90 | ch), key, static_cast<std::uint8_t>(n.velocity)}});
      // Order 1 puts this before a note-on at the same tick, so a repeated pitch isn't cut off as
      // it starts.
      events.push_back({offset + n.start + n.length, 1, {static_cast<std::uint8_t>(0x80 | ch), key, 0}});
    }
  }
  return track(std::move(events), end);
}

}  // namespace

std::vector<std::uint8_t> writeMidi(const Score& score, int repeats, long tailTicks) {
  long end = repeats * score.length() + tailTicks;
  auto tracks = static_cast<std::uint16_t>(score.voices.size() + 1);
  Bytes out = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1,
               static_cast<std::uint8_t>(tracks >> 8), static_cast<std::uint8_t>(tracks),
               static_cast<std::uint8_t>(kTicksPerQuarter >> 8), static_cast<std::uint8_t>(kTicksPerQuarter & 0xff)};
  auto append = [&out](const Bytes& t) { out.insert(out.end(), t.begin(), t.end()); };
  append(tempoTrack(score, end));
  // Indexed by channel, so voices must use channels 0 to 15.
  bool channelSet[16] = {};
  for (const Voice& v : score.voices) {
    append(voiceTrack(v, !channelSet[v.channel], score.length(), repeats, end));
    channelSet[v.channel] = true;
  }
  return out;
}

}  // namespace kavela::score
