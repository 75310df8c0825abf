#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace kavela {

class Stage;
class DisplayObject;
class PanelTree;

// A script line that cannot be understood or carried out.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct ScriptCommand {
  int line = 0;
  std::string verb;
  std::vector<double> numbers;
  std::string text;  // path, file name, typed text or key name
};

// Reads a script: one command a line, '#' starts a comment. Throws ScriptError naming the line
// for an unknown command, a missing or extra argument, a wait or a drag's step count that is
// no whole number in range, or a point far off the stage.
std::vector<ScriptCommand> parseScript(const std::string& source);
// Reads and parses the script file at `path`; a folder, a missing or unreadable file is a
// ScriptError naming the path.
std::vector<ScriptCommand> loadScript(const std::string& path);

// What a script reaches besides the stage.
struct ScriptHooks {
  std::function<DisplayObject*()> root;                    // the document root, start of paths
  std::function<PanelTree*()> side;                        // the panel beside the stage ("side." paths)
  std::function<nlohmann::json()> state;                   // the game's shared state for dumps
  std::function<void(const std::string&)> text;            // typed text
  std::function<void(const std::string&)> key;             // a named key
  std::function<void(const std::string&)> drop;            // a file dropped onto the window
  std::function<void()> deactivate;
  std::function<void()> close;                             // the window closed (Alt+F4)
  std::function<bool(const std::string&)> windowShot;      // the whole window as a PNG (windowed runs)
  std::function<void(int width, int height)> resize;        // the window's size (windowed runs)
};

// Plays a script against the stage, one tick at a time.
class ScriptPlayer {
 public:
  ScriptPlayer(std::vector<ScriptCommand> commands, Stage& stage, ScriptHooks hooks);
  // Runs commands until one waits; false once the script has ended.
  bool beforeTick();
  bool finished() const { return next_ >= commands_.size() && waitTicks_ == 0 && !drag_; }

 private:
  void run(const ScriptCommand& c);
  void tapPath(const ScriptCommand& c, bool tap = true);
  void slide(const ScriptCommand& c);
  PanelTree* side() const { return hooks_.side ? hooks_.side() : nullptr; }
  DisplayObject* sideElement(const std::string& path) const;
  PanelTree* treeOf(const std::string& path, std::string& rest) const;
  void shot(const std::string& file);
  void dump(const std::string& file);

  std::vector<ScriptCommand> commands_;
  Stage& stage_;
  ScriptHooks hooks_;
  size_t next_ = 0;
  long waitTicks_ = 0;
  struct Drag {
    double x1, y1, x2, y2;
    int steps, done;
  };
  std::optional<Drag> drag_;
};

// JSON of a display tree, for dumps.
nlohmann::json dumpTree(const DisplayObject& node);
// A point of the stage at which hit-testing gives the element (or one of its children).
bool findTapPoint(Stage& stage, DisplayObject& element, double& x, double& y);
// Writes the stage as a PNG of its size, on its background.
void writeStageShot(Stage& stage, const std::string& file);

}  // namespace kavela
