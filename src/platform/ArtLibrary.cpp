/*
 * Loads a folder of art, where each JSON layout is paired with an SVG sheet of the same name, into
 * one table of symbols shared by all the sheets. The constructor reads the files on several
 * threads, joins the results on its own thread, then checks that the symbols refer to each other
 * properly before it opens the library. Later calls walk the symbol tree to list drawings, swap
 * the words drawn in the sheets, or build display objects from factories bound by symbol name. Bad
 * art is reported as an ArtError.
 */
#include "platform/ArtLibrary.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <set>
#include <thread>

#include "platform/Clip.h"
#include "platform/DebugLog.h"
#include "platform/text/ArtWords.h"
#include "platform/text/Language.h"
#include "platform/xdg/GameDataFolder.h"

namespace kavela {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The map is built on first use, so bindClass works even when called while other static objects
// are still being set up.
std::map<std::string, ArtLibrary::Factory>& factories() {
  static std::map<std::string, ArtLibrary::Factory> f;
  return f;
}

// Frame numbers and counts are whole numbers from 1 to a bound no clip comes near.
constexpr double kMaxFrames = 1 << 20;

int frameNumber(const json& value, const std::string& what, const std::string& where) {
  double v = value.is_number() ? value.get<double>() : 0;
  // The range test is written as a negation so that NaN fails it too. 2.5 passes the range but
  // differs from its floor, so it is refused as well.
  if (!value.is_number() || !(v >= 1 && v <= kMaxFrames) || v != std::floor(v))
    throw ArtError(where + ": " + what + " must be a whole number from 1 to " + std::to_string(int(kMaxFrames)) +
                   ", not " + value.dump());
  return int(v);
}

// Without "frames" the item keeps ItemDef's own range; [3] means frame 3 alone, and [3, 8] means 3
// to 8 with both ends included.
void readFrames(const json& item, ItemDef& def, const std::string& where) {
  if (!item.contains("frames")) return;
  const json& f = item["frames"];
  if (!f.is_array() || f.empty() || f.size() > 2) throw ArtError(where + ": \"frames\" must be [a] or [a, b]");
  def.firstFrame = frameNumber(f[0], "\"frames\"", where);
  def.lastFrame = f.size() == 2 ? frameNumber(f[1], "\"frames\"", where) : def.firstFrame;
}

// Must run after readFrames: a motion without "from" starts at the item's first frame.
void readMotion(const json& item, ItemDef& def, const std::string& where) {
  if (!item.contains("motion")) return;
  const json& m = item["motion"];
  if (m.contains("from")) def.motionFrom = frameNumber(m["from"], "motion \"from\"", where);
  else def.motionFrom = def.firstFrame;
  static const std::pair<const char*, Property> keys[] = {
      {"x", Property::X},           {"y", Property::Y},
      {"scaleX", Property::ScaleX}, {"scaleY", Property::ScaleY},
      {"rotation", Property::Rotation}, {"alpha", Property::Alpha}};
  for (auto& [key, prop] : keys)
    if (m.contains(key)) def.motion.push_back({prop, m[key].get<std::vector<double>>()});
}

// One symbol of a layout; its drawings are added to `drawings`.
SymbolDef readSymbol(const std::string& name, const json& sym, const std::string& where, ArtSheet* sheet,
                     const std::string& svgPath, std::vector<std::unique_ptr<Drawing>>& drawings) {
  SymbolDef def;
  def.name = name;
  // Set before the labels are read, because their range check compares against it.
  def.frames = sym.contains("frames") ? frameNumber(sym["frames"], "\"frames\"", where) : 1;
  def.play = sym.value("play", false);
  if (sym.contains("labels"))
    for (auto& [label, frame] : sym["labels"].items()) {
      bool inRange = frame.is_number() && frame.get<double>() >= 1 && frame.get<double>() <= def.frames;
      if (!inRange) throw ArtError(where + ": label \"" + label + "\" on a frame that does not exist");
      // The check above settles the range; this one still refuses a fraction such as 1.5.
      int f = frameNumber(frame, "label \"" + label + "\"", where);
      def.labels[label] = f;
      // When two labels share a frame, both find it by name, but the reverse lookup keeps the one
      // read last.
      def.labelAt[f] = label;
    }
  for (auto& item : sym.value("items", json::array())) {
    ItemDef it;
    readFrames(item, it, where);
    if (item.contains("art")) {
      std::string id = item["art"].get<std::string>();
      if (!sheet->hasGroup(id)) throw ArtError(where + ": drawing \"" + id + "\" is not in " + svgPath);
      drawings.push_back(std::make_unique<Drawing>(sheet, id));
      // The item borrows the drawing that the vector owns. Growth of the vector moves the owning
      // pointers and not the drawings, so this address stays good.
      it.drawing = drawings.back().get();
    } else {
      // A missing "symbol" throws a json exception, which addLayout turns into an ArtError naming
      // the place.
      it.symbol = item.at("symbol").get<std::string>();
      it.name = item.value("name", "");
      it.x = item.value("x", 0.0);
      it.y = item.value("y", 0.0);
      // "scale" is the fallback for both axes: scale 2 with scaleX 3 gives 3 across and 2 down.
      double s = item.value("scale", 1.0);
      it.scaleX = item.value("scaleX", s);
      it.scaleY = item.value("scaleY", s);
      it.rotation = item.value("rotation", 0.0);
      it.alpha = item.value("alpha", 1.0);
      it.visible = item.value("visible", true);
      it.frame = item.value("frame", "");
      readMotion(item, it, where);
    }
    def.items.push_back(std::move(it));
  }
  return def;
}
}  // namespace

// A layout and its sheet as read from their files, or why they could not be.
struct ArtLibrary::ReadLayout {
  json doc;
  std::unique_ptr<ArtSheet> sheet;
  // Carries a failure from the reader thread to addLayout, which rethrows it before touching the
  // other fields.
  std::exception_ptr error;
};

std::optional<int> SymbolDef::frameOf(const std::string& label) const {
  auto it = labels.find(label);
  if (it == labels.end()) return std::nullopt;
  return it->second;
}

ArtLibrary::ArtLibrary(const std::string& dir) {
  if (!fs::is_directory(dir)) throw ArtError("art folder missing: " + dir);
  // Filled before the readers start, since each sheet is built with a pointer to it.
  words_ = ArtWords::forLanguage(shownLanguage());
  std::vector<fs::path> layouts;
  for (auto& entry : fs::directory_iterator(dir))
    if (entry.path().extension() == ".json") layouts.push_back(entry.path());
  // A directory is listed in no fixed order; sorting makes the load order and the first error
  // reported the same on each run.
  std::sort(layouts.begin(), layouts.end());
  // The files are read on a few threads at once (the game waits for them to open its first
  // screen); the symbols join in the folder's order, and the first bad file is reported.
  std::vector<ReadLayout> read(layouts.size());
  // hardware_concurrency may return 0, hence the lower bound of 1; an empty folder starts no
  // thread.
  size_t threads = std::min<size_t>(layouts.size(), std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
  std::vector<std::future<void>> readers;
  for (size_t t = 0; t < threads; ++t)
    readers.push_back(std::async(std::launch::async, [&, t] {
      // Each thread takes every threads-th file: with 10 files and 4 threads, the first reads 0, 4
      // and 8. No two write the same element, so no lock is needed.
      for (size_t i = t; i < layouts.size(); i += threads) read[i] = readLayout(layouts[i].string());
    }));
  for (auto& r : readers) r.get();
  for (size_t i = 0; i < layouts.size(); ++i) addLayout(layouts[i].string(), std::move(read[i]));
  // Waits until all layouts are in, as a symbol may place one from another sheet.
  checkReferences();
  // Comes last because the destructor, which closes the library, does not run when a constructor
  // throws.
  open(this);
}

std::set<const ArtSheet*> ArtLibrary::showWordsIn(const std::string& language) {
  std::set<const ArtSheet*> changed;
  try {
    // Assigned in place, so the sheets' pointers to words_ see the new words. If the load throws,
    // the old words stay and the empty set is returned.
    words_ = ArtWords::forLanguage(language);
  } catch (const ArtError& e) {
    debugLog(std::string("art words: ") + e.what());
    return changed;
  }
  for (auto& sheet : sheets_)
    if (sheet->translateAgain()) changed.insert(sheet.get());
  for (auto& drawing : drawings_)
    if (changed.count(&drawing->sheet())) drawing->forgetInk();
  return changed;
}

// With no frame given, items of all frames count. A placed symbol is narrowed only when its item
// names a frame; otherwise all its frames are included. The recursion ends because checkReferences
// has refused rings.
void ArtLibrary::drawingsOn(const SymbolDef& def, std::optional<int> frame, std::vector<const Drawing*>& out) const {
  for (const ItemDef& item : def.items) {
    if (frame && (*frame < item.firstFrame || *frame > item.lastFrame)) continue;
    if (item.drawing) {
      out.push_back(item.drawing);
    } else if (hasSymbol(item.symbol)) {
      const SymbolDef& child = symbol(item.symbol);
      drawingsOn(child, item.frame.empty() ? std::nullopt : child.frameOf(item.frame), out);
    }
  }
}

ArtLibrary::~ArtLibrary() {
  close(this);
}

std::string ArtLibrary::defaultDir() {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("KAVELA_ART_DIR"); env && *env) return env;
  return (gameDataFolder() / "art").string();
}

// Runs on the reader threads, so it changes nothing in the library and returns any failure inside
// the result.
ArtLibrary::ReadLayout ArtLibrary::readLayout(const std::string& jsonPath) const {
  ReadLayout read;
  try {
    fs::path svgPath = fs::path(jsonPath).replace_extension(".svg");
    try {
      std::ifstream in(jsonPath);
      read.doc = json::parse(in);
    } catch (const std::exception& e) {
      // The parser's message does not know the file, so the path is added here.
      throw ArtError("layout " + jsonPath + " is not valid JSON: " + e.what());
    }
    if (!fs::exists(svgPath)) throw ArtError("layout " + jsonPath + " has no sheet " + svgPath.string());
    read.sheet = std::make_unique<ArtSheet>(svgPath.string(), &words_);
  } catch (...) {
    read.error = std::current_exception();
  }
  return read;
}

void ArtLibrary::addLayout(const std::string& jsonPath, ReadLayout read) {
  if (read.error) std::rethrow_exception(read.error);
  fs::path svgPath = fs::path(jsonPath).replace_extension(".svg");
  std::string sheetName = fs::path(jsonPath).stem().string();
  json& doc = read.doc;
  sheets_.push_back(std::move(read.sheet));
  ArtSheet* sheet = sheets_.back().get();
  if (!doc.contains("symbols") || !doc["symbols"].is_object())
    throw ArtError("layout " + jsonPath + " has no \"symbols\" object");
  for (auto& [name, sym] : doc["symbols"].items()) {
    std::string where = sheetName + "/" + name;
    // All sheets share one set of names, so a symbol in two layouts is refused.
    if (symbols_.count(name)) throw ArtError("symbol " + name + " is defined twice (" + where + ")");
    try {
      symbols_[name] = readSymbol(name, sym, where, sheet, svgPath.string(), drawings_);
    } catch (const json::exception& e) {  // a missing key or a value of the wrong kind
      throw ArtError(where + ": " + e.what());
    }
  }
}

void ArtLibrary::checkReferences() const {
  for (auto& [name, def] : symbols_)
    for (auto& item : def.items) {
      if (item.drawing) continue;
      auto placed = symbols_.find(item.symbol);
      if (placed == symbols_.end())
        throw ArtError("symbol " + name + " places \"" + item.name + "\" of symbol " + item.symbol +
                       ", which is not in the art");
      if (!item.frame.empty() && !placed->second.frameOf(item.frame))
        throw ArtError("symbol " + name + " shows \"" + item.name + "\" on frame \"" + item.frame + "\", which " +
                       item.symbol + " does not have");
    }
  // A symbol that places itself, directly or through others, could never be built.
  enum class Mark { building, built };
  std::map<std::string, Mark> marks;
  std::vector<std::string> path;
  // Depth-first walk in which "building" marks the symbols on the current path; meeting one again
  // closes a ring. A "built" symbol has been walked to its end and is skipped. The at() below
  // relies on the loop above having found every placed symbol.
  std::function<void(const std::string&)> visit = [&](const std::string& name) {
    auto [mark, fresh] = marks.try_emplace(name, Mark::building);
    if (!fresh && mark->second == Mark::built) return;
    path.push_back(name);
    if (!fresh) {
      std::string ring;
      // With a path of a, b, c, b, the ring starts at the first b and reads "b > c > b".
      for (auto at = std::find(path.begin(), path.end(), name); at != path.end(); ++at)
        ring += (ring.empty() ? "" : " > ") + *at;
      throw ArtError("symbol " + name + " places itself: " + ring);
    }
    for (const ItemDef& item : symbols_.at(name).items)
      if (!item.drawing) visit(item.symbol);
    path.pop_back();
    // The iterator is still good after the recursion, since inserting into a std::map leaves
    // iterators valid.
    mark->second = Mark::built;
  };
  for (auto& [name, def] : symbols_) visit(name);
}

// The symbols in `first` and what they place come first, then the rest by name. Each symbol is
// walked once, and unknown names are skipped.
std::vector<const Drawing*> ArtLibrary::drawingsInOrder(const std::vector<std::string>& first) const {
  std::vector<const Drawing*> out;
  std::set<std::string> seen;
  std::function<void(const std::string&)> visit = [&](const std::string& name) {
    if (!seen.insert(name).second || !symbols_.count(name)) return;
    for (const ItemDef& item : symbols_.at(name).items) {
      if (item.drawing) out.push_back(item.drawing);
      else visit(item.symbol);
    }
  };
  for (const std::string& name : first) visit(name);
  for (auto& [name, def] : symbols_) visit(name);
  return out;
}

// Lists what is seen with the symbol on frame 1 and each placed symbol on its named frame, or on
// frame 1 if it has none. Unlike drawingsInOrder, a symbol placed twice gives its drawings twice.
std::vector<const Drawing*> ArtLibrary::drawingsShownBy(const std::string& symbol) const {
  std::vector<const Drawing*> out;
  std::function<void(const SymbolDef&, int, int)> visit = [&](const SymbolDef& def, int frame, int depth) {
    for (const ItemDef& item : def.items) {
      if (frame < item.firstFrame || frame > item.lastFrame) continue;
      if (item.drawing) {
        out.push_back(item.drawing);
      } else if (depth < 16 && symbols_.count(item.symbol)) {
        const SymbolDef& placed = symbols_.at(item.symbol);
        visit(placed, placed.frameOf(item.frame).value_or(1), depth + 1);
      }
    }
  };
  if (symbols_.count(symbol)) visit(symbols_.at(symbol), 1, 0);
  return out;
}

const SymbolDef& ArtLibrary::symbol(const std::string& name) const {
  auto it = symbols_.find(name);
  if (it == symbols_.end()) throw ArtError("symbol " + name + " is not in the art");
  return it->second;
}

// Binding a symbol again replaces its earlier factory.
void ArtLibrary::bindClass(const std::string& symbol, Factory factory) { factories()[symbol] = std::move(factory); }

// A symbol without a bound factory becomes a plain Clip.
std::unique_ptr<DisplayObject> ArtLibrary::create(const std::string& symbol) {
  auto it = factories().find(symbol);
  if (it != factories().end()) return it->second();
  return std::make_unique<Clip>(symbol);
}

void ArtLibrary::checkBoundClasses() const {
  for (auto& [symbol, factory] : factories()) {
    if (!symbols_.count(symbol)) throw ArtError("class for symbol " + symbol + " has no art");
    // Builds one object and drops it, so a factory that throws does so during this check.
    factory();
  }
}

}  // namespace kavela
