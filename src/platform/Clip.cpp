/*
 * Builds a symbol's children once from its layout and then moves between frames by toggling and
 * repositioning them, never by recreating them. Requests to move pass through goTo, which clamps
 * the frame and puts off requests made inside a rule; ticks come through advance. Both reach
 * arrive and enterFrame, which shows the frame before running its rule, so a rule finds the
 * children already in place. The rule of the starting frame waits until the clip joins the stage.
 */
#include "platform/Clip.h"

#include "platform/DebugLog.h"
#include "platform/Motion.h"
#include "platform/Stage.h"

namespace kavela {

Clip::Clip() = default;

Clip::Clip(const std::string& symbol) : symbolName_(symbol), idle_(holdsStillWhenCalm(symbol)) {
  def_ = &ArtLibrary::current().symbol(symbol);
  name = "";
  int unnamed = 0;
  for (const ItemDef& item : def_->items) {
    std::unique_ptr<DisplayObject> child;
    if (item.drawing) {
      child = std::make_unique<Shape>(item.drawing);
    } else {
      child = ArtLibrary::create(item.symbol);
      child->name = item.name.empty() ? "instance" + std::to_string(++unnamed) : item.name;
      child->x = item.x;
      child->y = item.y;
      child->scaleX = item.scaleX;
      child->scaleY = item.scaleY;
      child->rotation = item.rotation;
      child->alpha = item.alpha;
      child->visible = item.visible;
      if (!item.frame.empty())
        if (auto* clip = dynamic_cast<Clip*>(child.get())) clip->gotoAndStop(item.frame);
    }
    // The raw pointer is taken before ownership moves to addChild; the layout item belongs to the
    // symbol, which must outlive the clip.
    placed_.emplace_back(child.get(), &item);
    addChild(std::move(child));
  }
  playing_ = def_->play;
  showFrame();
}

std::string Clip::kind() const { return symbolName_.empty() ? "Clip" : symbolName_; }

std::optional<int> Clip::resolve(const std::string& label) const {
  if (def_)
    if (auto f = def_->frameOf(label)) return f;
  debugLog("frame label \"" + label + "\" is not in " + kind());
  return std::nullopt;
}

bool Clip::hasLabel(const std::string& label) const { return def_ && def_->frameOf(label).has_value(); }

void Clip::gotoAndStop(int frame) { goTo(frame, false); }
void Clip::gotoAndPlay(int frame) { goTo(frame, true); }
void Clip::gotoAndStop(const std::string& label) {
  if (auto f = resolve(label)) goTo(*f, false);
}
void Clip::gotoAndPlay(const std::string& label) {
  if (auto f = resolve(label)) goTo(*f, true);
}
void Clip::nextFrame() { goTo(std::min(frame_ + 1, totalFrames()), false); }
void Clip::prevFrame() { goTo(std::max(frame_ - 1, 1), false); }

void Clip::advance() {
  if (!playing_ || totalFrames() <= 1) return;
  // A clip sent to frame 5 during this tick stays on 5; without this check it would be stepped to
  // 6 at once.
  if (movedInTick_ != 0 && movedInTick_ == Stage::current().tickCount()) return;
  if (idle_ && reducedMotion()) {
    if (frame_ != 1) arrive(1);
    return;
  }
  arrive(frame_ >= totalFrames() ? 1 : frame_ + 1);
}

// Frame 1 is required because a calm idle clip on a later frame still needs one step, in which
// advance brings it back to 1.
bool Clip::heldStill() const { return idle_ && frame_ == 1 && reducedMotion(); }

void Clip::setPlaying(bool playing) {
  playing_ = playing;
  if (playing && stage()) stage()->enlist(*this);
}

void Clip::goTo(int frame, bool play) {
  frame = std::clamp(frame, 1, totalFrames());
  if (inRule_) {
    // A later request in the same rule overwrites an earlier one: asking for 5 and then 8 leads
    // only to 8.
    pending_ = {frame, play};
    return;
  }
  setPlaying(play);
  // Asking for the frame already shown changes only whether the clip plays; its rule does not run
  // again.
  if (frame != frame_) arrive(frame);
}

void Clip::arrive(int frame) {
  enterFrame(frame);
  // A playing clip held at its first frame and sent to another one steps from there.
  if (playing_ && !inSteppers_ && stage_) stage_->enlist(*this);
}

void Clip::enterFrame(int frame) {
  if (Stage* s = Stage::ifOpen(); s && s->ticking()) movedInTick_ = s->tickCount();
  frame_ = frame;
  showFrame();
  entered_ = true;
  // Each pass runs one rule and then follows the move it asked for, in a loop rather than by
  // recursion; the bound ends rules that keep sending the clip to each other.
  for (int guard = 0; guard < 1000; ++guard) {
    auto rule = rules_.find(frame_);
    if (rule == rules_.end()) return;
    inRule_ = true;
    auto fn = rule->second;  // the rule may replace itself
    fn();
    inRule_ = false;
    if (!pending_) return;
    auto [next, play] = *pending_;
    pending_.reset();
    setPlaying(play);
    if (next == frame_) return;
    frame_ = next;
    showFrame();
  }
}

void Clip::addedToStage() {
  enterFirstFrame();
  setUp();
}

void Clip::removedFromStage() { tearDown(); }

// The rule of the frame shown when the clip first appears runs then.
void Clip::enterFirstFrame() {
  // A clip that moved before joining the stage has already run its rule, and one that rejoins does
  // not repeat it.
  if (entered_) return;
  entered_ = true;
  int start = frame_;
  if (!rules_.count(start)) return;
  frame_ = 0;
  arrive(start);
}

void Clip::showFrame() {
  for (auto& [child, item] : placed_) {
    child->presentOnFrame = frame_ >= item->firstFrame && frame_ <= item->lastFrame;
    if (!child->presentOnFrame) continue;
    // With motion from frame 5 and three values, frame 7 gives index 2, the last value; frame 10
    // gives 5, which is capped to 2, so the child rests where its motion ended.
    int index = frame_ - item->motionFrom;
    for (const MotionTrack& track : item->motion) {
      if (track.values.empty()) continue;
      // Before its motion starts the child stands as the layout places it.
      double v = index >= 0 ? track.values[std::min<size_t>(index, track.values.size() - 1)]
                            : item->*fieldOf<ItemDef>(track.property);
      child->*fieldOf<DisplayObject>(track.property) = v;
    }
  }
}

std::string Clip::currentLabel() const {
  if (!def_) return "";
  // With labels on frames 1 and 10, frame 7 finds the entry at 10 and steps back to the one at 1.
  auto it = def_->labelAt.upper_bound(frame_);
  if (it == def_->labelAt.begin()) return "";
  return std::prev(it)->second;
}

std::string Clip::frameLabel() const {
  if (!def_) return "";
  auto it = def_->labelAt.find(frame_);
  return it == def_->labelAt.end() ? "" : it->second;
}

// A frame holds one rule, so a second one for the same frame replaces the first.
void Clip::addFrameRule(int frame, std::function<void()> rule) { rules_[frame] = std::move(rule); }

void Clip::addFrameRule(const std::string& label, std::function<void()> rule) {
  if (auto f = resolve(label)) addFrameRule(*f, std::move(rule));
}

}  // namespace kavela
