/*
 * Turns score text into voices of timed notes. parseScore hands the text line by line to a Parser,
 * whose directive changes a setting, stores a phrase, declares a voice or plays tokens into one.
 * play expands phrases recursively and passes notes, chords and rests through element, which reads
 * them, to place, which writes them. A voice's length doubles as its write cursor, so lines of one
 * voice follow each other in time while lines of different voices may interleave. A voice or
 * phrase must be defined before a line plays it. Faults throw ScoreError with the current line,
 * and finish checks the voices against each other.
 */
#include "Score.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

namespace kavela::score {
namespace {

// General MIDI percussion keys. pitch() looks here before it reads a note name, so an entry takes
// precedence over a note spelled the same.
const std::map<std::string, int> kDrums = {
    {"kick", 36}, {"kick2", 35}, {"rim", 37},     {"snare", 38},  {"clap", 39},
    {"snare2", 40}, {"tomlo", 45}, {"hat", 42},   {"pedal", 44},  {"ohat", 46},
    {"tommid", 47}, {"tomhi", 50}, {"crash", 49}, {"ride", 51},   {"bell", 53},
    {"tamb", 54},  {"cowbell", 56}, {"bongo", 60}, {"conga", 63}, {"cabasa", 69},
    {"maracas", 70}, {"claves", 75}, {"wood", 76}, {"wood2", 77}, {"mtri", 80},
    {"tri", 81}};

// A note, chord or rest as written, before it has a start time. `ticks` is how far the voice moves
// on, which a staccato note does not fill.
struct Element {
  std::vector<int> pitches;  // empty for a rest
  long ticks = 0;
  bool staccato = false, accent = false, tie = false;
};

struct Parser {
  Score score;
  // Copied into a voice when it is declared; a later `unit` line leaves that voice as it is.
  long unit = kTicksPerWhole / 8;
  // Applied when a note is played, so a change also reaches phrases defined above it.
  int transpose = 0;
  std::map<std::string, std::vector<std::string>> defs;
  std::vector<std::vector<size_t>> openTies;  // per voice: notes a `-` holds into the next
  int line = 0;

  [[noreturn]] void fail(const std::string& what) const { throw ScoreError(line, what); }

  long integer(const std::string& s, long lo, long hi, const char* what) const {
    size_t used = 0;
    long v = 0;
    try {
      v = std::stol(s, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    // stol accepts a numeric prefix: "12x" gives used = 2 of 3 characters and is refused here.
    // Text without a number, or with one too large for a long, throws and arrives with used = 0.
    if (used == 0 || used != s.size()) fail(std::string("bad ") + what + " '" + s + "'");
    if (v < lo || v > hi) fail(std::string(what) + " out of range: " + s);
    return v;
  }

  // "n" or "n/d" times `whole` ticks, which must come out whole.
  long fraction(const std::string& s, long whole, const char* what) const {
    auto slash = s.find('/');
    long num = integer(s.substr(0, slash), 1, 100000, what);
    long den = slash == std::string::npos ? 1 : integer(s.substr(slash + 1), 1, 1024, what);
    // With whole = 240, "3/2" gives 720 / 2 = 360 ticks; "1/7" leaves a remainder and is refused,
    // since rounding would let voices drift apart.
    if ((whole * num) % den != 0) fail(std::string(what) + " is not a whole number of ticks: " + s);
    return whole * num / den;
  }

  // Splits at white space, but a token that starts with '[' runs on to its ']', so "[c4 e4]:2 r"
  // gives "[c4 e4]:2" and "r". An unclosed '[' swallows the rest of the text, and element()
  // refuses it when it is played.
  static std::vector<std::string> tokens(const std::string& text) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size()) {
      if (std::isspace(static_cast<unsigned char>(text[i]))) { ++i; continue; }
      size_t start = i;
      if (text[i] == '[') {
        while (i < text.size() && text[i] != ']') ++i;
      }
      while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
      out.push_back(text.substr(start, i - start));
    }
    return out;
  }

  // The pointer leads into score.voices and holds only until another voice is added.
  Voice* findVoice(const std::string& name) {
    for (auto& v : score.voices)
      if (v.name == name) return &v;
    return nullptr;
  }

  int pitch(const std::string& name, const Voice& v, int shift) const {
    if (auto d = kDrums.find(name); d != kDrums.end()) {
      if (!v.drums) fail("drum '" + name + "' in voice " + v.name + ", which is not drums");
      return d->second;
    }
    // Semitones above c. Octaves turn over at c, so a and b carry the highest values.
    static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // a..g
    if (name.size() < 2 || name[0] < 'a' || name[0] > 'g') fail("bad note '" + name + "'");
    int p = kSemitone[name[0] - 'a'];
    size_t i = 1;
    if (name[i] == '#') ++p, ++i;
    else if (name[i] == 'b' && i + 1 < name.size()) --p, ++i;
    // c4 gives 0 + 12 * 5 = 60. The octave is that of the letter, so cb4 gives -1 + 60 = 59.
    p += 12 * (static_cast<int>(integer(name.substr(i), 0, 9, "octave")) + 1);
    // A note name in a drum voice picks a key of the kit directly, so no transposition may move
    // it.
    if (!v.drums) p += shift + transpose;
    if (p < 0 || p > 127) fail("note '" + name + "' transposed out of the MIDI range");
    return p;
  }

  // Reads pitches, then an optional `:` length, then marks, in that order. In a voice with a unit
  // of 240, "c4:2.>" becomes pitch 60 over 480 ticks, staccato and accented.
  Element element(const std::string& tok, const Voice& v, int shift) const {
    Element e;
    std::string head, rest;
    if (tok[0] == '[') {
      auto close = tok.find(']');
      if (close == std::string::npos) fail("chord without ']': " + tok);
      for (auto& name : tokens(tok.substr(1, close - 1))) e.pitches.push_back(pitch(name, v, shift));
      if (e.pitches.empty()) fail("empty chord");
      rest = tok.substr(close + 1);
    } else {
      size_t n = 0;
      while (n < tok.size() && (std::isalnum(static_cast<unsigned char>(tok[n])) || tok[n] == '#')) ++n;
      head = tok.substr(0, n);
      rest = tok.substr(n);
      if (head.empty()) fail("bad token '" + tok + "'");
      if (head != "r") e.pitches.push_back(pitch(head, v, shift));
    }
    e.ticks = v.unit;
    if (!rest.empty() && rest[0] == ':') {
      size_t n = 1;
      while (n < rest.size() && (std::isdigit(static_cast<unsigned char>(rest[n])) || rest[n] == '/')) ++n;
      e.ticks = fraction(rest.substr(1, n - 1), v.unit, "length");
      rest = rest.substr(n);
    }
    for (char c : rest) {
      if (c == '.') e.staccato = true;
      else if (c == '>') e.accent = true;
      else if (c == '-') e.tie = true;
      else fail("bad token '" + tok + "'");
    }
    // An empty chord has already failed, so no pitches means a rest here.
    if (e.pitches.empty() && (e.staccato || e.accent || e.tie)) fail("a rest takes no marks: " + tok);
    return e;
  }

  // Writes an element at the voice's cursor. A pitch tied from the element before lengthens that
  // note and keeps its velocity instead of striking again: "c4- c4" at 240 ticks each is one note
  // of 480.
  void place(size_t vi, const Element& e) {
    Voice& v = score.voices[vi];
    long start = v.length;
    // Half of one tick would be 0, and a note must keep some length.
    long sounding = e.staccato ? std::max(1L, e.ticks / 2) : e.ticks;
    int velocity = std::min(127, v.velocity + (e.accent ? 20 : 0));
    std::vector<size_t> held;
    for (int p : e.pitches) {
      size_t index = v.notes.size();
      // The held note must end exactly at this start. A staccato note of 240 ticks sounds for 120,
      // so even with a tie the next one is struck anew.
      for (size_t t : openTies[vi])
        if (v.notes[t].pitch == p && v.notes[t].start + v.notes[t].length == start) index = t;
      if (index < v.notes.size()) v.notes[index].length += sounding;
      else v.notes.push_back({start, sounding, p, velocity});
      // Held by index because push_back may move the notes.
      if (e.tie) held.push_back(index);
    }
    // Replaces the old ties, so a rest or an untied note ends them.
    openTies[vi] = std::move(held);
    v.length += e.ticks;
  }

  // Phrases run through the same code as voice lines, with nested shifts added up. Velocity and
  // open ties belong to the voice and carry on past the end of a phrase.
  void play(size_t vi, const std::vector<std::string>& toks, size_t from, int shift, int depth) {
    if (depth > 16) fail("phrases nest too deep (a phrase that uses itself?)");
    // No voice is added while playing, so this reference outlasts the recursion.
    Voice& v = score.voices[vi];
    for (size_t i = from; i < toks.size(); ++i) {
      const std::string& t = toks[i];
      if (t == "|") {
        if (v.length % score.barTicks() != 0)
          fail("bar line in voice " + v.name + " " + std::to_string(v.length % score.barTicks()) +
               " ticks into bar " + std::to_string(v.length / score.barTicks() + 1));
      } else if (t[0] == '$') {
        size_t n = 1;
        while (n < t.size() && (std::isalnum(static_cast<unsigned char>(t[n])) || t[n] == '_')) ++n;
        auto def = defs.find(t.substr(1, n - 1));
        if (def == defs.end()) fail("unknown phrase '" + t.substr(1, n - 1) + "'");
        std::string mods = t.substr(n);
        int up = 0;
        long times = 1;
        auto star = mods.find('*');
        if (star != std::string::npos) times = integer(mods.substr(star + 1), 1, 1000, "repeat");
        // The shift stands before the count: "^-5*2" gives up = -5 and times = 2. Without a `*`,
        // star is npos and this takes all of mods.
        std::string tr = mods.substr(0, star);
        if (!tr.empty()) {
          if (tr[0] != '^') fail("bad phrase use '" + t + "'");
          up = static_cast<int>(integer(tr.substr(1), -48, 48, "transposition"));
        }
        for (long k = 0; k < times; ++k) play(vi, def->second, 0, shift + up, depth + 1);
      } else if (t[0] == 'v' && t.size() > 1 && std::isdigit(static_cast<unsigned char>(t[1]))) {
        v.velocity = static_cast<int>(integer(t.substr(1), 1, 127, "velocity"));
      } else {
        place(vi, element(t, v, shift));
      }
    }
  }

  void declareVoice(const std::vector<std::string>& toks) {
    if (toks.size() < 2) fail("voice needs a name");
    if (findVoice(toks[1])) fail("voice " + toks[1] + " declared twice");
    Voice v;
    v.name = toks[1];
    v.unit = unit;
    bool laterDrums = false;
    for (auto& o : score.voices) laterDrums |= o.drums;
    std::string channelKey;  // an option that sets the voice's channel
    for (size_t i = 2; i < toks.size(); ++i) {
      const std::string& t = toks[i];
      if (t == "drums") { v.drums = true; continue; }
      auto eq = t.find('=');
      if (eq == std::string::npos) fail("bad voice option '" + t + "'");
      std::string key = t.substr(0, eq), val = t.substr(eq + 1);
      // The other options act on the whole channel, whereas velocity and unit concern only this
      // voice's notes.
      if (key != "velocity" && key != "unit") channelKey = key;
      if (key == "program") v.program = static_cast<int>(integer(val, 0, 127, key.c_str()));
      else if (key == "bank") v.bank = static_cast<int>(integer(val, 0, 127, key.c_str()));
      else if (key == "volume") v.volume = static_cast<int>(integer(val, 0, 127, key.c_str()));
      else if (key == "pan") v.pan = static_cast<int>(integer(val, 0, 127, key.c_str()));
      else if (key == "velocity") v.velocity = static_cast<int>(integer(val, 1, 127, key.c_str()));
      else if (key == "unit") v.unit = fraction(val, kTicksPerWhole, "unit");
      else fail("unknown voice option '" + key + "'");
    }
    // Tested after the loop because `drums` may follow the other options on the line.
    if (v.drums && laterDrums && !channelKey.empty())
      fail("drum voices share one channel: give its " + channelKey + " on the first drum voice");
    // Channel 9, counted from 0, is General MIDI's percussion channel. The tenth melodic voice
    // finds melodic = 9 and steps over it to 10; the fifteenth takes 15, the last channel.
    int melodic = 0;
    for (auto& o : score.voices) melodic += o.drums ? 0 : 1;
    if (v.drums) v.channel = 9;
    else if (melodic >= 15) fail("more than fifteen voices that are not drums");
    else v.channel = melodic < 9 ? melodic : melodic + 1;
    score.voices.push_back(v);
    // Keeps openTies in step with score.voices, as both are read with the same index.
    openTies.emplace_back();
  }

  void directive(const std::vector<std::string>& toks) {
    const std::string& word = toks[0];
    // A setting with the wrong number of values matches no branch and ends as an unknown line.
    if (word == "tempo" && toks.size() == 2) {
      score.tempo = static_cast<int>(integer(toks[1], 20, 400, "tempo"));
    } else if (word == "meter" && toks.size() == 2) {
      auto slash = toks[1].find('/');
      if (slash == std::string::npos) fail("meter needs beats/unit");
      score.beatsPerBar = static_cast<int>(integer(toks[1].substr(0, slash), 1, 32, "meter"));
      score.beatUnit = static_cast<int>(integer(toks[1].substr(slash + 1), 1, 32, "meter"));
      // 8 & 7 is 0, but 6 & 5 is 4. Powers of two up to 32 divide kTicksPerWhole, so barTicks()
      // comes out exact.
      if (score.beatUnit & (score.beatUnit - 1)) fail("meter unit must be a power of two");
    } else if (word == "unit" && toks.size() == 2) {
      unit = fraction(toks[1], kTicksPerWhole, "unit");
    } else if (word == "transpose" && toks.size() == 2) {
      transpose = static_cast<int>(integer(toks[1], -48, 48, "transposition"));
    } else if (word == "def" && toks.size() >= 2) {
      auto& body = defs[toks[1]];
      // Another `def` of the same name appends, so a phrase can span lines. Tokens are stored
      // unread; a bad one is reported at the line that plays it.
      body.insert(body.end(), toks.begin() + 2, toks.end());
    } else if (word == "voice") {
      declareVoice(toks);
    } else if (word.size() > 1 && word.back() == ':') {
      Voice* v = findVoice(word.substr(0, word.size() - 1));
      if (!v) fail("unknown voice '" + word.substr(0, word.size() - 1) + "'");
      play(static_cast<size_t>(v - score.voices.data()), toks, 1, 0, 0);
    } else {
      fail("unknown line '" + word + "'");
    }
  }

  void finish() {
    if (score.voices.empty()) fail("no voices");
    for (auto& v : score.voices) {
      if (v.length != score.length())
        fail("voice " + v.name + " is " + std::to_string(v.length) + " ticks long, voice " +
             score.voices.front().name + " " + std::to_string(score.length()));
    }
    // Passes are repeated back to back, so a score ending inside a bar would shift the beat of the
    // next pass.
    if (score.length() == 0 || score.length() % score.barTicks() != 0)
      fail("the score does not end on a bar line");
  }
};

}  // namespace

double Score::seconds() const {
  // Uses the rounded tempo of the MIDI file, so the result matches what a renderer plays: 1920
  // ticks at 500000 microseconds a quarter give 2 s.
  return static_cast<double>(length()) * microsPerQuarter() / (kTicksPerQuarter * 1e6);
}

Score parseScore(const std::string& text) {
  Parser p;
  std::istringstream in(text);
  std::string raw;
  while (std::getline(in, raw)) {
    ++p.line;
    // Drops everything from a '%' on; without one, find returns npos and the whole line stays.
    auto toks = Parser::tokens(raw.substr(0, raw.find('%')));
    if (!toks.empty()) p.directive(toks);
  }
  p.finish();
  return p.score;
}

}  // namespace kavela::score
