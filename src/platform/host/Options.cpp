/*
 * Describes the command line once with CLI11 and uses that description both to parse arguments and
 * to print the help texts. Parsing fills Options directly, except for the numbers, which first
 * land as raw text in Numbers and are then range-checked here. Errors come back as one line of
 * text instead of an exception, and an empty result means success.
 */
#include "platform/host/Options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <limits>

namespace kavela {
namespace {

// A whole number written in decimal digits only, from `low` to `high`. CLI11's own
// conversion takes "" as 0, wraps "-1" and saturates overlong numbers, so numbers are
// read here.
template <typename T>
std::optional<std::string> wholeNumber(const std::string& name, const std::string& text, T low, T high, T& into) {
  // Returns the message for the caller to pass on; `into` is left untouched on every failing path.
  auto fail = [&] {
    return "option " + name + ": '" + text + "' is not a whole number from " + std::to_string(low) + " to " +
           std::to_string(high);
  };
  // Empty text needs its own test, because a search for a non-digit finds nothing in it. The digit
  // test refuses "-1", "+5" and " 7" before the conversion.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return fail();
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // An overlong number such as "99999999999" for an int leaves value at 0, so the error code has
  // to be tested as well as the range.
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) return fail();
  into = value;
  return std::nullopt;
}

// The number options as typed, kept as text until wholeNumber() or renderScale() has judged them.
struct Numbers {
  std::string seed, windowHeight, ticks, scale;
};

// A scale of the picture: a decimal number from kMinRenderScale to kMaxRenderScale.
std::optional<std::string> renderScale(const std::string& text, double& into) {
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The lower bound is written as a negation because from_chars also reads "nan", for which each
  // comparison is false. "inf" fails the upper bound.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !(value >= kMinRenderScale) || value > kMaxRenderScale)
    return "option --scale: '" + text + "' is not a number from 0.01 to " + std::to_string(int(kMaxRenderScale));
  into = value;
  return std::nullopt;
}

// The one description of the command line, for parsing and for --help.
std::unique_ptr<CLI::App> makeApp(Options& o, Numbers& n) {
  // The options added below keep references to o and n and write to them during the parse, so both
  // must outlive the app. Callers therefore declare them before it.
  auto app = std::make_unique<CLI::App>("Kavela, a dress-up game.", "kavela");
  app->set_help_flag();  // --help is ours, so that it prints and exits the same way as --version
  app->add_flag("--help,-h", o.help, "show this text");
  app->add_flag("--version", o.version, "show the game's version");
  app->add_flag("--headless", o.headless, "run without a window and without sound");
  app->add_option("--script", o.script, "play the input of FILE (a headless run ends at its end)")->option_text("FILE");
  app->add_option("--data-dir", o.dataDir, "folder of the saved look and the settings")->option_text("DIR");
  app->add_option("--photos-dir", o.photosDir, "folder the photos are written to")->option_text("DIR");
  app->add_option("--seed", n.seed, "seed of the random numbers")->option_text("N");
  app->add_option("--log", o.logFile, "append the debug lines to FILE")->option_text("FILE");
  app->add_flag("--verbose,-v", o.verbose, "write the debug lines to stderr too");
  app->add_flag("--fullscreen", o.fullscreen, "start in fullscreen (F11 or Alt+Enter toggles, Esc leaves)");
  app->add_option("--window-height", n.windowHeight, "height of the window in pixels")->option_text("PX");
  app->add_option("--ticks", n.ticks, "headless without a script: stop after N ticks")->option_text("N");
  app->add_flag("--quit-after-first-frame", o.quitAfterFirstFrame, "end once the first frame is shown (start-up benchmark)");
  app->add_option("--look-from", o.lookFrom, "start in the look a photo of the game carries (saved when leaving the dressing room)")
      ->option_text("PHOTO");
  app->footer("Keys, files and the script commands: man kavela. The render command's options: kavela render --help.");
  CLI::App* render = app->add_subcommand("render", "draw the heroine in a look into a PNG, without a window");
  render->footer("The look's keys and an example: man kavela.");
  render->set_help_flag();
  render->add_flag("--help,-h", o.render.help, "show this text");
  // --look and --out are checked after parsing, so that `render --help` needs neither.
  render->add_option("--look", o.render.look,
                     "the look: JSON under the save record's keys (keys left out take the first-run look's "
                     "values), or a photo of the game")
      ->option_text("FILE");
  render->add_option("--out", o.render.out, "the PNG to write")->option_text("OUT.png");
  render->add_option("--scale", n.scale, "size of the picture, 1 = the stage's 640 x 960 (default 1)")->option_text("N");
  render->add_flag("--face", o.render.face, "only the face square");
  render->add_flag("--transparent", o.render.transparent, "leave the wallpaper out");
  return app;
}

}  // namespace

// `out` is filled while parsing goes on, so after an error it may hold part of the options.
std::optional<std::string> parseOptions(int argc, char** argv, Options& out) {
  Numbers n;
  auto app = makeApp(out, n);
  try {
    app->parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    std::string what = e.what();
    if (what.rfind("The following argument", 0) == 0) {  // CLI11 words this one for many
      std::string extras;
      for (const std::string& s : app->remaining()) extras += (extras.empty() ? "" : " ") + s;
      return "unknown option or stray argument: " + extras;
    }
    // Keeps what stands before the colon, so the example becomes "option --script needs a value".
    if (e.get_name() == "ArgumentMismatch")  // "--script: 1 required TEXT missing"
      return "option " + what.substr(0, what.find(':')) + " needs a value";
    return what;
  }
  // out.seed stays unset when the option was not given, which keeps a seed of 0 distinct from no
  // seed.
  if (!n.seed.empty() || app->count("--seed")) {
    uint64_t seed = 0;
    if (auto e = wholeNumber<uint64_t>("--seed", n.seed, 0, std::numeric_limits<uint64_t>::max(), seed)) return e;
    out.seed = seed;
  }
  if (app->count("--window-height"))
    if (auto e = wholeNumber<int>("--window-height", n.windowHeight, kMinWindowHeight, kMaxWindowHeight, out.windowHeight))
      return e;
  if (CLI::App* render = app->get_subcommand("render"); render->parsed()) {
    // Set before the help test, so the caller sees that the render help is meant, not the general
    // one.
    out.render.on = true;
    // Leaves before the required options are checked.
    if (out.render.help) return std::nullopt;
    for (const char* needed : {"--look", "--out"})
      if (!render->count(needed)) return std::string(needed) + " is required";
    if (render->count("--scale"))
      if (auto e = renderScale(n.scale, out.render.scale)) return e;
  }
  // 0 is a valid count here and differs from the default of -1, which means no limit.
  if (app->count("--ticks"))
    if (auto e = wholeNumber<long>("--ticks", n.ticks, 0, std::numeric_limits<long>::max(), out.ticks)) return e;
  return std::nullopt;
}

std::string usageText() {
  // Throwaway targets: makeApp() needs something to bind to, though nothing is parsed into it.
  Options o;
  Numbers n;
  return makeApp(o, n)->help();
}

std::string renderUsageText() {
  Options o;
  Numbers n;
  auto app = makeApp(o, n);
  // The argument is put before the subcommand's own name, so the usage line reads "kavela render".
  return app->get_subcommand("render")->help("kavela");
}

std::string versionText() { return std::string("kavela ") + KAVELA_VERSION + "\n"; }

}  // namespace kavela
