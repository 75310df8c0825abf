#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Drawing.h"
#include "platform/Facility.h"
#include "platform/Property.h"
#include "platform/text/ArtWords.h"

namespace kavela {

class DisplayObject;

// The art is wrong or incomplete: a symbol, a frame or a named child is missing.
struct ArtError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Per-frame values of one property of a placed child, from frame `from` on.
struct MotionTrack {
  Property property;
  std::vector<double> values;
};

// One entry of a symbol's layout: a drawing or a placed child, shown on frames first..last.
struct ItemDef {
  const Drawing* drawing = nullptr;  // set for drawings
  std::string name, symbol;          // set for placed children
  std::string frame;                 // the label a placed child is sent to and stopped on
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool visible = true;
  int firstFrame = 1, lastFrame = 1 << 30;
  int motionFrom = 1;
  std::vector<MotionTrack> motion;
};

// What the art says about one symbol; shared by all its instances.
struct SymbolDef {
  std::string name;
  int frames = 1;
  std::map<std::string, int> labels;
  std::map<int, std::string> labelAt;
  bool play = false;
  std::vector<ItemDef> items;

  std::optional<int> frameOf(const std::string& label) const;
};

// All symbols of the art folder, and the C++ classes bound to symbol names.
class ArtLibrary : public Facility<ArtLibrary> {
 public:
  using Factory = std::function<std::unique_ptr<DisplayObject>()>;

  // Loads every layout in `dir` and checks it against its sheet; throws ArtError naming
  // what is missing.
  explicit ArtLibrary(const std::string& dir);
  // The art of the run: ArtLibrary::current().
  static constexpr const char* kNotOpen = "no art library loaded";
  static std::string defaultDir();

  const SymbolDef& symbol(const std::string& name) const;
  bool hasSymbol(const std::string& name) const { return symbols_.count(name) > 0; }
  const std::map<std::string, SymbolDef>& symbols() const { return symbols_; }
  const std::vector<std::unique_ptr<ArtSheet>>& sheets() const { return sheets_; }
  // The art's words in `language` from now on (platform/text/Language.h): the sheets whose
  // text changes are read anew and their drawings measured again. Returns those sheets. Only
  // while no worker reads the art. A damaged catalogue changes nothing (and is logged).
  std::set<const ArtSheet*> showWordsIn(const std::string& language);

  // Every drawing of the art, those of the named symbols (and the symbols they place) first.
  std::vector<const Drawing*> drawingsInOrder(const std::vector<std::string>& first) const;
  // What a new instance of a symbol shows: the drawings of its first frame, with those of the
  // clips it places on the frame they are sent to (or their first).
  std::vector<const Drawing*> drawingsShownBy(const std::string& symbol) const;
  // The drawings a symbol shows on a frame (every frame: nullopt), with those of the clips it
  // places on it.
  void drawingsOn(const SymbolDef& def, std::optional<int> frame, std::vector<const Drawing*>& out) const;

  // Symbol classes: creating a placed child of this symbol creates this class.
  static void bindClass(const std::string& symbol, Factory factory);
  static std::unique_ptr<DisplayObject> create(const std::string& symbol);
  // Builds one instance of every bound class, so a child a class needs and the art lacks is
  // reported at start rather than at play time.
  void checkBoundClasses() const;

  ~ArtLibrary();

 private:
  struct ReadLayout;  // a layout and its sheet as read from their files (on any thread)
  ReadLayout readLayout(const std::string& jsonPath) const;
  void addLayout(const std::string& jsonPath, ReadLayout read);
  void checkReferences() const;
  ArtWords words_;  // the art's words in the language it is shown in
  std::vector<std::unique_ptr<ArtSheet>> sheets_;
  std::vector<std::unique_ptr<Drawing>> drawings_;
  std::map<std::string, SymbolDef> symbols_;
};

// Registers a C++ class for a symbol at program start: KAVELA_SYMBOL(StartPage, "StartPage");
#define KAVELA_SYMBOL(Class, Name)                                                     \
  static const bool kavelaBound_##Class = [] {                                        \
    ::kavela::ArtLibrary::bindClass(Name, [] { return std::make_unique<Class>(); });  \
    return true;                                                                       \
  }()

}  // namespace kavela
