/*
 * Reads a script of input commands and plays it against the stage, tick by tick. loadScript()
 * reads the file and parseScript() turns its lines into checked commands, so malformed lines are
 * refused before anything is played. ScriptPlayer::beforeTick() then runs commands until one takes
 * up time, a wait or a drag, and picks up from there on the next call. Touches go to the stage or
 * to the panel beside it, while window and text matters go through the caller's hooks. Failures
 * travel as ScriptError, and those raised while playing get their line number in run().
 */
#include "platform/host/Script.h"

#include <cairo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <map>
#include <sstream>

#include "platform/Clip.h"
#include "platform/PanelPiece.h"
#include "platform/PanelTree.h"
#include "platform/RasterCache.h"
#include "platform/Renderer.h"
#include "platform/Scrolls.h"
#include "platform/Stage.h"
#include "platform/TapPoint.h"
#include "platform/text/KeyPress.h"
#include "platform/text/TextField.h"

namespace kavela {

namespace {
// verb -> how many numbers it takes (-1: takes a text instead)
const std::map<std::string, int>& verbs() {
  // The counts must match exactly, save that tap and move may take an element's path in place of
  // their two numbers.
  static const std::map<std::string, int> v = {
      {"wait", 1}, {"tap", 2},  {"down", 2},  {"move", 2},       {"up", 2},   {"drag", 5},
      {"text", -1}, {"key", -1}, {"shot", -1}, {"dump", -1}, {"drop", -1}, {"deactivate", 0}, {"slide", -1},
      {"windowshot", -1}, {"resize", 2}, {"wheel", 3}, {"close", 0}};
  return v;
}

std::string unquote(const std::string& s, int line) {
  if (s.size() < 2 || s.front() != '"' || s.back() != '"')
    throw ScriptError("line " + std::to_string(line) + ": text must be in double quotes");
  std::string out;
  for (size_t i = 1; i + 1 < s.size(); ++i) {
    // A backslash right before the closing quote has nothing to escape and is kept as it is.
    // Elsewhere \n becomes a line break and another escaped character stands for itself, so "a\"b"
    // yields a"b.
    if (s[i] == '\\' && i + 2 < s.size()) {
      char n = s[++i];
      out += n == 'n' ? '\n' : n;
    } else {
      out += s[i];
    }
  }
  return out;
}
// Ticks and drag steps are whole numbers; points lie within reach of the stage.
constexpr double kMaxTicks = 100000000;  // about five weeks of play
constexpr double kMaxSteps = 100000;
constexpr double kMaxCoordinate = 100000;

// NaN fails the comparisons and is refused along with fractions such as 2.5.
bool whole(double v, double low, double high) { return v >= low && v <= high && v == std::floor(v); }

// Expects the count of numbers to have been checked already, since it indexes them directly.
std::optional<std::string> outOfRange(const ScriptCommand& c) {
  if (c.verb == "wait" && !whole(c.numbers[0], 0, kMaxTicks))
    return "wait takes a whole number of ticks from 0 to " + std::to_string(long(kMaxTicks));
  size_t points = c.numbers.size();
  if (c.verb == "drag") {
    // The fifth number of a drag is its step count, not a coordinate. It must be at least 1
    // because beforeTick() divides by it.
    points = 4;
    if (!whole(c.numbers[4], 1, kMaxSteps))
      return "drag takes a whole number of steps from 1 to " + std::to_string(long(kMaxSteps));
  }
  for (size_t i = 0; i < points; ++i)
    if (!(std::abs(c.numbers[i]) <= kMaxCoordinate))
      return "a point's coordinates lie from -" + std::to_string(long(kMaxCoordinate)) + " to " +
             std::to_string(long(kMaxCoordinate));
  return std::nullopt;
}
}  // namespace

std::vector<ScriptCommand> loadScript(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw ScriptError("cannot read script " + path + ": " + std::strerror(errno));
  struct stat info {};
  // Opening a folder for reading succeeds, so it is caught here to give a clear message.
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    throw ScriptError("cannot read script " + path + ": it is a folder");
  }
  // A FIFO or a terminal is fine (a script piped in), but nothing endless is read.
  constexpr size_t kMaxScript = 16 << 20;
  std::string source;
  char buffer[65536];
  for (;;) {
    ssize_t count = ::read(fd, buffer, sizeof buffer);
    // A signal that interrupts the read is no failure; the read is simply tried again.
    if (count < 0 && errno == EINTR) continue;
    // The size is tested before the append, so source never grows past the limit. The max keeps a
    // failed read's -1 from becoming a huge unsigned number.
    if (count < 0 || source.size() + size_t(std::max<ssize_t>(count, 0)) > kMaxScript) {
      // The reason is taken before close(), which may change errno.
      std::string why = count < 0 ? std::strerror(errno) : "it is larger than 16 MiB";
      ::close(fd);
      throw ScriptError("cannot read script " + path + ": " + why);
    }
    if (count == 0) break;
    source.append(buffer, size_t(count));
  }
  ::close(fd);
  return parseScript(source);
}

std::vector<ScriptCommand> parseScript(const std::string& source) {
  std::vector<ScriptCommand> out;
  std::istringstream lines(source);
  std::string raw;
  int number = 0;
  while (std::getline(lines, raw)) {
    ++number;
    // The comment is cut from a copy, so that error messages can quote the whole line from raw.
    std::string line = raw;
    // Tracks whether the scan is inside quotes: in `text "a # b" # note` the first # stays and the
    // second starts the comment. Outside quotes a # cuts even within a word, so `shot a#1.png`
    // writes to "a".
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
      if (quoted && line[i] == '\\') {
        ++i;  // an escaped character, a quote included, stays in the text
        continue;
      }
      if (line[i] == '"') quoted = !quoted;
      if (line[i] == '#' && !quoted) {
        line.resize(i);
        break;
      }
    }
    std::istringstream words(line);
    ScriptCommand c;
    c.line = number;
    // Blank lines and lines with just a comment yield no command, but they are still counted, so
    // the numbers match the file.
    if (!(words >> c.verb)) continue;
    auto it = verbs().find(c.verb);
    auto fail = [&](const std::string& why) {
      throw ScriptError("line " + std::to_string(number) + ": " + why + ": " + raw);
    };
    if (it == verbs().end()) fail("unknown command");
    std::string rest;
    std::getline(words, rest);
    rest.erase(0, rest.find_first_not_of(" \t"));
    // Dropping \r lets scripts with Windows line ends through. When nothing is left, npos + 1
    // wraps to 0 and the erase is harmless.
    rest.erase(rest.find_last_not_of(" \t\r") + 1);
    if (it->second < 0) {
      if (rest.empty()) fail("missing argument");
      // Just the text command needs quotes; the others take the rest of the line literally, so a
      // file name may contain blanks.
      c.text = c.verb == "text" ? unquote(rest, number) : rest;
      if (c.verb == "slide") {  // slide PATH VALUE: a slider of the side panel set to 0..100
        // The split is at the last blank, so the path itself may contain blanks. Without a blank
        // the value is read from an empty string and fails.
        size_t blank = rest.find_last_of(" \t");
        std::istringstream value(blank == std::string::npos ? "" : rest.substr(blank + 1));
        double v;
        // The eof test refuses a value with something after it, such as "40x".
        if (!(value >> v) || !value.eof() || !whole(v, 0, 100)) fail("slide takes a path and a whole number from 0 to 100");
        // Searching back from the split also drops further blanks between path and value.
        c.text = rest.substr(0, rest.find_last_not_of(" \t", blank) + 1);
        c.numbers.push_back(v);
      }
    } else {
      std::istringstream nums(rest);
      double v;
      while (nums >> v) c.numbers.push_back(v);
      // If no number could be read from a non-empty argument, it is taken as an element's path.
      // `tap 10 20 x` has numbers, stops short of the end and is refused below.
      bool tapPath = (c.verb == "tap" || c.verb == "move") && c.numbers.empty() && !rest.empty();
      if (tapPath) {
        c.text = rest;
      } else if (!nums.eof() || static_cast<int>(c.numbers.size()) != it->second) {
        fail("expected " + std::to_string(it->second) + " numbers");
      } else if (auto why = outOfRange(c)) {
        fail(*why);
      }
    }
    out.push_back(std::move(c));
  }
  return out;
}

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, Stage& stage, ScriptHooks hooks)
    : commands_(std::move(commands)), stage_(stage), hooks_(std::move(hooks)) {}

// Returns true when the script still took up this tick, and false once the commands have run out.
// A drag in progress comes first, then a wait, then new commands.
bool ScriptPlayer::beforeTick() {
  if (drag_) {
    Drag& d = *drag_;
    ++d.done;
    // A drag from x 0 to 100 in 4 steps moves to 25, 50, 75 and 100 on the four ticks after the
    // one that pressed down. The last one also lifts the finger, and the next command waits for
    // the following tick.
    double t = double(d.done) / d.steps;
    Point p{d.x1 + (d.x2 - d.x1) * t, d.y1 + (d.y2 - d.y1) * t};
    stage_.touchMove(0, p);
    if (d.done >= d.steps) {
      stage_.touchEnd(0, p);
      drag_.reset();
    }
    return true;
  }
  if (waitTicks_ > 0) {
    --waitTicks_;
    return true;
  }
  while (next_ < commands_.size()) {
    const ScriptCommand& c = commands_[next_++];
    run(c);
    // The current tick counts as the first of the wait: `wait 2` takes this tick and the next, and
    // the commands after it run on the third. `wait 0` goes straight on.
    if (waitTicks_ > 0) {
      --waitTicks_;
      return true;
    }
    if (drag_) return true;
  }
  return false;
}

void ScriptPlayer::run(const ScriptCommand& c) {
  auto at = [&](size_t i) { return Point{c.numbers[i], c.numbers[i + 1]}; };
  try {
    if (c.verb == "wait") waitTicks_ = std::lround(c.numbers[0]);
    else if (c.verb == "tap" && !c.text.empty()) tapPath(c);
    else if (c.verb == "tap") { stage_.touchBegin(0, at(0)); stage_.touchEnd(0, at(0)); }
    else if (c.verb == "down") stage_.touchBegin(0, at(0));
    else if (c.verb == "move" && !c.text.empty()) tapPath(c, false);
    else if (c.verb == "move") stage_.touchMove(0, at(0));
    else if (c.verb == "up") stage_.touchEnd(0, at(0));
    else if (c.verb == "drag") {
      // Only the press happens now; beforeTick() does the moves and the release on later ticks.
      stage_.touchBegin(0, at(0));
      drag_ = Drag{c.numbers[0], c.numbers[1], c.numbers[2], c.numbers[3], int(c.numbers[4]), 0};
    }
    else if (c.verb == "text") { if (hooks_.text) hooks_.text(c.text); }
    else if (c.verb == "key") {
      // The name is checked even when no key hook is set, so a misspelt key still stops the
      // script.
      if (!KeyPress::parse(c.text)) throw ScriptError("unknown key " + c.text);
      if (hooks_.key) hooks_.key(c.text);
    }
    else if (c.verb == "drop") { if (hooks_.drop) hooks_.drop(c.text); }
    else if (c.verb == "wheel") wheelAt(stage_, at(0), c.numbers[2]);
    else if (c.verb == "slide") slide(c);
    else if (c.verb == "windowshot") {
      // A missing hook is an error here and for resize, whereas text, key, drop, deactivate and
      // close are passed over without one.
      if (!hooks_.windowShot) throw ScriptError("windowshot needs a window (not --headless)");
      if (!hooks_.windowShot(c.text)) throw ScriptError("cannot write " + c.text);
    }
    else if (c.verb == "resize") {
      if (!hooks_.resize) throw ScriptError("resize needs a window (not --headless)");
      hooks_.resize(static_cast<int>(c.numbers[0]), static_cast<int>(c.numbers[1]));
    }
    else if (c.verb == "shot") shot(c.text);
    else if (c.verb == "dump") dump(c.text);
    else if (c.verb == "deactivate") { if (hooks_.deactivate) hooks_.deactivate(); }
    else if (c.verb == "close") { if (hooks_.close) hooks_.close(); }
  } catch (const ScriptError& e) {
    // The helpers throw without a line number; it is added in this one place.
    throw ScriptError("line " + std::to_string(c.line) + ": " + e.what());
  }
}

bool findTapPoint(Stage& stage, DisplayObject& element, double& x, double& y) {
  // x and y are written only when a point is found.
  auto found = tapPointOf(stage, element);
  if (!found) return false;
  x = found->x;
  y = found->y;
  return true;
}

// "side.PATH" names an element of the panel beside the stage, "fold.PATH" one of its folded
// button's.
PanelTree* ScriptPlayer::treeOf(const std::string& path, std::string& rest) const {
  // Without a panel no path belongs to it. `rest` is set only on a match, so "side.Hue" gives
  // "Hue" and the panel's tree.
  PanelTree* tree = side();
  if (!tree) return nullptr;
  if (path.rfind("side.", 0) == 0) {
    rest = path.substr(5);
    return tree;
  }
  // When there is no folded button the prefix is not recognised, and tapPath() goes on to look up
  // the whole path on the stage.
  if (path.rfind("fold.", 0) == 0 && tree->foldedButton()) {
    rest = path.substr(5);
    return tree->foldedButton();
  }
  return nullptr;
}

// Null stands both for a path outside the panel and for one that is not found in it.
DisplayObject* ScriptPlayer::sideElement(const std::string& path) const {
  std::string rest;
  PanelTree* tree = treeOf(path, rest);
  return tree ? tree->findPath(rest) : nullptr;
}

void ScriptPlayer::slide(const ScriptCommand& c) {
  // The cast of a null element is null too, so a wrong path, another kind of element and a piece
  // without a value end in the same error.
  auto* slider = dynamic_cast<PanelPiece*>(sideElement(c.text));
  if (!slider || !slider->value()) throw ScriptError("no slider " + c.text);
  // This point just proves that the slider can be reached; the touch itself goes to the place of
  // the value.
  auto at = side()->tapPointOf(*slider);
  if (!at) throw ScriptError("slider " + c.text + " cannot be touched (hidden or covered)");
  // Touched where the value lies on its track, as a finger would set it.
  Matrix toSide = slider->stageMatrix();
  // pointOf() answers in the slider's own coordinates, which the matrix carries over to those of
  // the tree.
  Point p = toSide.apply(slider->pointOf(static_cast<int>(c.numbers[0])));
  side()->touchBegin(0, p);
  side()->touchEnd(0, p);
}

// A tap on the element at PATH, or (`tap` false) the pointer moved over it without a button.
void ScriptPlayer::tapPath(const ScriptCommand& c, bool tap) {
  if (DisplayObject* onSide = sideElement(c.text)) {
    std::string rest;
    // Looked up again to learn which tree holds the element, the panel or its folded button, as
    // that tree must find the point and take the touch.
    PanelTree* tree = treeOf(c.text, rest);
    auto at = tree->tapPointOf(*onSide);
    if (!at) throw ScriptError("element " + c.text + " cannot be tapped (hidden or covered)");
    if (!tap) return tree->touchMove(0, *at);
    tree->touchBegin(0, *at);
    tree->touchEnd(0, *at);
    return;
  }
  // The hook may supply a root of its own, and it may also return null. The search from the stage
  // below still finds elements that the root does not lead to.
  DisplayObject* root = hooks_.root ? hooks_.root() : &stage_;
  DisplayObject* element = root ? root->findPath(c.text) : nullptr;
  if (!element) element = stage_.findPath(c.text);
  if (!element) throw ScriptError("no element " + c.text);
  double x, y;
  if (!findTapPoint(stage_, *element, x, y)) throw ScriptError("element " + c.text + " cannot be tapped (hidden or covered)");
  if (!tap) return stage_.touchMove(0, {x, y});
  stage_.touchBegin(0, {x, y});
  stage_.touchEnd(0, {x, y});
}

void writeStageShot(Stage& stage, const std::string& file) {
  const StageSetup& setup = stage.setup();
  Bitmap shot = Renderer::capture(stage, stage.rasters(), 0, 0, {0, 0, double(setup.width), double(setup.height)},
                                  setup.background);
  // The surface uses the bitmap's pixels without copying them, so shot must outlive it. The stride
  // is four bytes per pixel.
  cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(shot.pixels.data()),
                                                           CAIRO_FORMAT_ARGB32, shot.width, shot.height, shot.width * 4);
  cairo_status_t status = cairo_surface_write_to_png(s, file.c_str());
  // Released before the status is tested, so the throw does not leak it.
  cairo_surface_destroy(s);
  if (status != CAIRO_STATUS_SUCCESS) throw ScriptError("cannot write " + file);
}

void ScriptPlayer::shot(const std::string& file) { writeStageShot(stage_, file); }

nlohmann::json dumpTree(const DisplayObject& node) {
  nlohmann::json j;
  j["name"] = node.name;
  j["class"] = node.kind();
  j["visible"] = node.shown();
  j["x"] = node.x;
  j["y"] = node.y;
  j["scaleX"] = node.scaleX;
  j["scaleY"] = node.scaleY;
  j["rotation"] = node.rotation;
  j["alpha"] = node.alpha;
  // Fields below depend on the node's type, so a reader of the dump has to expect them to be
  // absent.
  if (auto* clip = dynamic_cast<const Clip*>(&node)) {
    j["label"] = clip->currentLabel();
    j["frame"] = clip->currentFrame();
  }
  if (auto* field = dynamic_cast<const TextField*>(&node)) j["text"] = field->text();
  if (auto* piece = dynamic_cast<const PanelPiece*>(&node)) {
    if (!piece->label().empty()) j["label"] = piece->label();
    if (auto v = piece->value()) j["value"] = *v;
    if (!piece->text().empty()) j["text"] = piece->text();
    j["dimmed"] = piece->dimmed();
  }
  // Written only when it changes something, which keeps ordinary nodes short.
  if (const ColorTransform& ct = node.colorTransform(); !ct.isIdentity())
    j["colorTransform"] = {ct.redMultiplier, ct.greenMultiplier, ct.blueMultiplier, ct.alphaMultiplier,
                           ct.redOffset,     ct.greenOffset,     ct.blueOffset,     ct.alphaOffset};
  // Made an array explicitly, so a node without children dumps [] and not null. A child that is
  // not interactive is left out together with everything beneath it.
  nlohmann::json kids = nlohmann::json::array();
  for (auto& c : node.children())
    if (c->interactive()) kids.push_back(dumpTree(*c));
  j["children"] = kids;
  return j;
}

void ScriptPlayer::dump(const std::string& file) {
  nlohmann::json j;
  j["tree"] = dumpTree(stage_);
  if (PanelTree* tree = side()) {
    j["side"] = dumpTree(*tree);
    if (PanelTree* fold = tree->foldedButton()) j["fold"] = dumpTree(*fold);
  }
  if (hooks_.state) j["state"] = hooks_.state();
  // Checked to the last byte: a dump cut short (a full disk) stops the run as a failed shot does.
  errno = 0;
  std::ofstream out(file);
  if (out) out << j.dump(2) << '\n';
  // Closing flushes what is still buffered, so a write that fails only then shows in the test
  // below. errno was cleared beforehand so that no stale cause is reported.
  if (out) out.close();
  if (!out) throw ScriptError("cannot write " + file + (errno ? std::string(": ") + std::strerror(errno) : ""));
}

}  // namespace kavela
