/*
 * Command lines are given as lists of words, turned into an argument array and parsed into an
 * Options, whose fields are then checked. The parser answers nothing when it accepts a line and an
 * error text when it refuses one, so the tests check that answer before they trust the fields.
 * Good lines cover both spellings of a value, defaults and limits; bad ones must give a single
 * line naming the option. The word "render" in front switches to a command with its own options,
 * help and required values, kept in a separate part of Options.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/Options.h"

namespace kavela {
namespace {

// Parses a command line given as words (the program name is added).
std::optional<std::string> parse(std::vector<std::string> words, Options& o) {
  // Done before argv is filled: inserting moves the strings, and pointers taken earlier could then
  // be left dangling. words is a copy owned by this call, so the pointers hold until the parser
  // returns.
  words.insert(words.begin(), "kavela");
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  return parseOptions(int(argv.size()), argv.data(), o);
}

// The value may follow an equals sign in the same word or be the next word. The space in the
// directory's name must survive both ways, since words arrive already split.
TEST(Options, TakesBothSpellingsOfAValue) {
  for (std::vector<std::string> line : {std::vector<std::string>{"--seed=5", "--data-dir=/tmp/a b", "--window-height=900"},
                                        std::vector<std::string>{"--seed", "5", "--data-dir", "/tmp/a b", "--window-height", "900"}}) {
    Options o;
    EXPECT_EQ(parse(line, o), std::nullopt) << line[0];
    EXPECT_EQ(o.seed, 5u);
    EXPECT_EQ(o.dataDir, "/tmp/a b");
    EXPECT_EQ(o.windowHeight, 900);
  }
}

TEST(Options, FlagsAndDefaults) {
  Options o;
  ASSERT_EQ(parse({"--headless", "--verbose", "--fullscreen", "--ticks", "0", "--log", "x.txt"}, o), std::nullopt);
  EXPECT_TRUE(o.headless && o.verbose && o.fullscreen);
  // Zero is a real request, distinct from the -1 that stands when the option is not given.
  EXPECT_EQ(o.ticks, 0);
  EXPECT_EQ(o.logFile, "x.txt");
  Options plain;
  ASSERT_EQ(parse({}, plain), std::nullopt);
  EXPECT_FALSE(plain.seed.has_value());
  EXPECT_EQ(plain.windowHeight, 0);
  EXPECT_EQ(plain.ticks, -1);
}

TEST(Options, SeedTakesTheWholeRangeOfSixtyFourBits) {
  Options o;
  ASSERT_EQ(parse({"--seed", "18446744073709551615"}, o), std::nullopt);
  // This is 2^64 - 1, the largest seed; one more is refused in the table of bad lines below.
  EXPECT_EQ(o.seed, 18446744073709551615u);
  ASSERT_EQ(parse({"--seed=0"}, o), std::nullopt);
  // The seed is an optional, so this also proves that a given 0 counts as set; an empty optional
  // would not equal 0.
  EXPECT_EQ(o.seed, 0u);
}

// Each bad command line is refused with one line that names the option at fault.
TEST(Options, BadLinesAreRefusedNamingTheOption) {
  struct Case {
    std::vector<std::string> line;
    std::string named;
  };
  // The C library's number readers skip leading spaces, take a sign, even for unsigned values, and
  // stop quietly at trailing letters, so " 5", "+5", "-1" and "5x" need stricter checks. Window
  // height 0 is refused when typed, though it is the default when the option is absent.
  const Case cases[] = {
      {{"--seed", ""}, "--seed"},
      {{"--seed="}, "--seed"},
      {{"--seed", "18446744073709551616"}, "--seed"},
      {{"--seed", "-1"}, "--seed"},
      {{"--seed", "+5"}, "--seed"},
      {{"--seed", "5x"}, "--seed"},
      {{"--seed", " 5"}, "--seed"},
      {{"--seed"}, "--seed"},
      {{"--window-height", "5000000"}, "--window-height"},
      {{"--window-height", "100"}, "--window-height"},
      {{"--window-height", "0"}, "--window-height"},
      {{"--ticks", "-3"}, "--ticks"},
      {{"--script"}, "--script"},
      {{"--frobnicate"}, "--frobnicate"},
      {{"stray.txt"}, "stray.txt"},
  };
  for (const Case& c : cases) {
    Options o;
    auto error = parse(c.line, o);
    std::string shown = c.line[0] + (c.line.size() > 1 ? " '" + c.line[1] + "'" : "");
    // ASSERT, because the checks below dereference error.
    ASSERT_TRUE(error.has_value()) << shown;
    EXPECT_NE(error->find(c.named), std::string::npos) << shown << ": " << *error;
    EXPECT_EQ(error->find('\n'), std::string::npos) << shown << ": " << *error;
  }
}

TEST(Options, HelpAndVersion) {
  Options o;
  ASSERT_EQ(parse({"--version"}, o), std::nullopt);
  EXPECT_TRUE(o.version);
  // Starting from a std::string makes the plus signs join text; two bare literals could not be
  // added.
  EXPECT_EQ(versionText(), std::string("kavela ") + KAVELA_VERSION + "\n");
  ASSERT_EQ(parse({"-h"}, o), std::nullopt);
  EXPECT_TRUE(o.help);
  for (const char* option : {"--headless", "--script", "--data-dir", "--photos-dir", "--seed", "--log", "--verbose",
                             "--fullscreen", "--window-height", "--ticks", "--version", "--help"})
    EXPECT_NE(usageText().find(option), std::string::npos) << option;
  EXPECT_NE(usageText().find("kavela render --help"), std::string::npos);
}

// `kavela render --help` is the render command's own help, needing none of its options.
TEST(RenderOptions, RenderHelpNamesItsOwnOptions) {
  for (const char* help : {"--help", "-h"}) {
    Options o;
    ASSERT_EQ(parse({"render", help}, o), std::nullopt) << help;
    // Render help has its own flag and leaves the general one unset, so the caller can tell which
    // text to print.
    EXPECT_TRUE(o.render.help && o.render.on && !o.help) << help;
  }
  std::string text = renderUsageText();
  EXPECT_NE(text.find("Usage: kavela render"), std::string::npos) << text;
  for (const char* option : {"--look", "--out", "--scale", "--face", "--transparent", "--help"})
    EXPECT_NE(text.find(option), std::string::npos) << option;
  EXPECT_EQ(text.find("--headless"), std::string::npos) << text;
}

}  // namespace
}  // namespace kavela

namespace kavela {
namespace {

TEST(RenderOptions, TheRenderCommandTakesItsLookOutputScaleAndFlags) {
  Options o;
  ASSERT_EQ(parse({"render", "--look", "a look.json", "--out=b.png", "--scale", "2.5", "--face", "--transparent"}, o),
            std::nullopt);
  EXPECT_TRUE(o.render.on);
  EXPECT_EQ(o.render.look, "a look.json");
  EXPECT_EQ(o.render.out, "b.png");
  EXPECT_DOUBLE_EQ(o.render.scale, 2.5);
  EXPECT_TRUE(o.render.face && o.render.transparent);
  Options plain;
  // "--look-from" begins like "--look" but belongs to the plain command line, so it must neither
  // switch rendering on nor be taken for the shorter option.
  ASSERT_EQ(parse({"--look-from", "photo.png"}, plain), std::nullopt);
  EXPECT_FALSE(plain.render.on);
  EXPECT_EQ(plain.lookFrom, "photo.png");
  Options defaults;
  ASSERT_EQ(parse({"render", "--look", "a", "--out", "b"}, defaults), std::nullopt);
  EXPECT_DOUBLE_EQ(defaults.render.scale, 1);
  EXPECT_FALSE(defaults.render.face || defaults.render.transparent);
}

TEST(RenderOptions, ABadRenderLineIsOneErrorNamingTheOption) {
  // The first two lines each lack one required option. The scale is bounded on both sides: 2.5
  // passes above, while 0.0001 and 17 fail. "nan" needs its own care, because every ordering
  // comparison with it is false and a test for too small or too large would let it through.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"render", "--out", "b.png"}, "--look"},
      {{"render", "--look", "a"}, "--out"},
      {{"render", "--look", "a", "--out", "b", "--scale", "0"}, "--scale"},
      {{"render", "--look", "a", "--out", "b", "--scale", "0.0001"}, "--scale"},
      {{"render", "--look", "a", "--out", "b", "--scale", "-2"}, "--scale"},
      {{"render", "--look", "a", "--out", "b", "--scale", "17"}, "--scale"},
      {{"render", "--look", "a", "--out", "b", "--scale", "4x"}, "--scale"},
      {{"render", "--look", "a", "--out", "b", "--scale", "nan"}, "--scale"},
  };
  for (const auto& [words, named] : cases) {
    Options o;
    auto error = parse(words, o);
    ASSERT_TRUE(error.has_value()) << named;
    EXPECT_NE(error->find(named), std::string::npos) << *error;
    EXPECT_EQ(error->find('\n'), std::string::npos) << *error;
  }
}

}  // namespace
}  // namespace kavela
