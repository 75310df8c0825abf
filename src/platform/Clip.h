#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/ArtLibrary.h"
#include "platform/DisplayObject.h"

namespace kavela {

// An element of the art with a timeline of numbered, optionally labelled frames. Which
// children each frame shows, and their keyframed motion, come from the art; code moves the
// timeline and attaches frame rules.
class Clip : public DisplayObject {
 public:
  explicit Clip(const std::string& symbol);
  // An element without art: one empty frame.
  Clip();

  // --- timeline ---
  void gotoAndStop(int frame);
  void gotoAndStop(const std::string& label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(const std::string& label);
  void play() { setPlaying(true); }
  void stop() { setPlaying(false); }
  void nextFrame();
  void prevFrame();
  int currentFrame() const { return frame_; }
  int totalFrames() const { return def_ ? def_->frames : 1; }
  bool isPlaying() const { return playing_; }
  // The label of the shown frame, or of the nearest labelled frame before it ("" if none).
  std::string currentLabel() const;
  // The label carried by exactly the shown frame ("" if none).
  std::string frameLabel() const;
  bool hasLabel(const std::string& label) const;

  // A rule that runs each time the clip arrives at the frame (not when asked for the frame it
  // already shows). A frame change asked for inside a rule runs after the rule returns.
  void addFrameRule(int frame, std::function<void()> rule);
  void addFrameRule(const std::string& label, std::function<void()> rule);

  // Advances a playing clip by one frame, wrapping at the end (called once per tick). A clip
  // that a rule or the game moved during this tick is not stepped again in it.
  void advance();

  const SymbolDef* symbolDef() const { return def_; }
  std::string kind() const override;
  // A playing timeline steps, unless it is an idle animation held at its first frame by calm
  // motion: then it does nothing on a tick, and a still screen may sleep (it steps again when
  // calm motion ends, see setReducedMotion).
  bool stepsOnTick() const override { return playing_ && totalFrames() > 1 && !heldStill(); }

 protected:
  // Binds a placed child of the art to a field of the class; a missing or mistyped child is an
  // ArtError naming it. A bound child stays with its parent for the parent's life.
  template <typename T = Clip>
  T& bind(const std::string& childName) {
    DisplayObject* c = childByName(childName);
    if (!c) throw ArtError("symbol " + symbolName_ + " has no child \"" + childName + "\"");
    T* typed = dynamic_cast<T*>(c);
    if (!typed) throw ArtError("child \"" + childName + "\" of " + symbolName_ + " is a " + c->kind() + ", not the expected class");
    c->bound_ = true;
    return *typed;
  }
  // Set-up and teardown of the class: the clip calls them when it joins and leaves the stage,
  // after its own work (the rule of the frame it shows runs first), whatever the class does.
  virtual void setUp() {}
  virtual void tearDown() {}

 private:
  void addedToStage() final;
  void removedFromStage() final;
  void setPlaying(bool playing);
  void goTo(int frame, bool play);
  std::optional<int> resolve(const std::string& label) const;
  void arrive(int frame);
  void enterFrame(int frame);
  void enterFirstFrame();
  void showFrame();
  bool heldStill() const;

  const SymbolDef* def_ = nullptr;
  std::string symbolName_;
  std::vector<std::pair<DisplayObject*, const ItemDef*>> placed_;
  std::map<int, std::function<void()>> rules_;
  int frame_ = 1;
  bool playing_ = false;
  bool idle_ = false;  // an idle animation: it holds its first frame while motion is calm
  bool entered_ = false;  // the rule of the shown frame has run
  bool inRule_ = false;
  long movedInTick_ = 0;  // the stage tick in which the clip last moved, 0 for none
  std::optional<std::pair<int, bool>> pending_;
};

}  // namespace kavela
