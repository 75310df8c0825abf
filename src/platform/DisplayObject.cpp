/*
 * Keeps the links of the display tree and derives positions and bounds from them. Adding or
 * detaching a child moves its ownership, stamps the parent as changed and, when the parent is on a
 * stage, passes the stage or null through the child's whole subtree with setStage. That walk
 * enlists and delists elements for ticks and fires the added and removed events. Matrices and
 * bounds are computed afresh on each call.
 */
#include "platform/DisplayObject.h"

#include <algorithm>
#include <numbers>
#include <sstream>

#include "platform/Drawing.h"
#include "platform/Stage.h"
#include "platform/Verify.h"

namespace kavela {

DisplayObject::DisplayObject() { onTick.onListenerJoined(&DisplayObject::tickListenerJoined, this); }

void DisplayObject::tickListenerJoined(void* self) {
  auto* e = static_cast<DisplayObject*>(self);
  if (e->stage_) e->stage_->enlist(*e);
}

DisplayObject::~DisplayObject() {
  if (auto* s = Stage::ifOpen()) s->forgetObject(this);
}

DisplayObject& DisplayObject::addChild(std::unique_ptr<DisplayObject> child) {
  DisplayObject& ref = *child;
  // `child` already owns the object, so the old parent's pointer is released: destroying it here
  // would delete the object twice.
  if (ref.parent_) ref.parent_->detachChild(ref).release();
  ref.parent_ = this;
  children_.push_back(std::move(child));
  markChanged();
  if (stage_) ref.setStage(stage_);
  return ref;
}

std::unique_ptr<DisplayObject> DisplayObject::detachChild(DisplayObject& child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == &child; });
  if (it == children_.end()) return nullptr;
  KAVELA_VERIFY(!child.bound_, "a child bound to a field of its parent was taken out of it");
  std::unique_ptr<DisplayObject> owned = std::move(*it);
  children_.erase(it);
  markChanged();
  owned->parent_ = nullptr;
  if (stage_) owned->setStage(nullptr);
  return owned;
}

void DisplayObject::removeChild(DisplayObject& child) {
  Stage* s = Stage::ifOpen();
  auto owned = detachChild(child);
  // Without an open stage the child is destroyed when this function returns.
  if (owned && s) s->destroyLater(std::move(owned));
}

bool DisplayObject::contains(const DisplayObject& child) const {
  for (const DisplayObject* p = &child; p; p = p->parent_)
    if (p == this) return true;
  return false;
}

DisplayObject* DisplayObject::childByName(const std::string& wanted) const {
  for (auto& c : children_)
    if (c->name == wanted) return c.get();
  return nullptr;
}

// An empty path gives this element; a name not found ends the walk with nullptr.
DisplayObject* DisplayObject::findPath(const std::string& path) {
  DisplayObject* node = this;
  std::stringstream parts(path);
  std::string part;
  while (node && std::getline(parts, part, '.')) node = node->childByName(part);
  return node;
}

void DisplayObject::setStage(Stage* stage) {
  if (stage_ == stage) return;
  if (stage) {
    stage_ = stage;
    // Moved to another place within one tick, it still takes part in the tick it was in.
    long now = stage->ticking() ? stage->tickCount() : 0;
    // Leaving and rejoining in tick 7 after joining in tick 3 keeps 3; a first join during tick 7
    // records 7.
    bool movedInTick = now != 0 && leftTick_ == now && joinedTick_ != now;
    if (!movedInTick) joinedTick_ = now;
    stage->enlist(*this);
    addedToStage();
    onAdded.emit();
    // By index, since a handler may add children and reallocate the vector; a child already on
    // this stage returns at once.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->setStage(stage);
  } else {
    // Children leave first, and stage_ is cleared last so that removal handlers can still reach
    // the stage.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->setStage(nullptr);
    removedFromStage();
    onRemoved.emit();
    if (stage_->ticking()) leftTick_ = stage_->tickCount();
    stage_->delist(*this);
    stage_ = nullptr;
  }
}

void DisplayObject::setColorTransform(const ColorTransform& ct) {
  if (ct == colorTransform_) return;
  colorTransform_ = ct;
  markChanged();
}

Matrix DisplayObject::localMatrix() const {
  double r = rotation * std::numbers::pi / 180.0;
  double cs = std::cos(r), sn = std::sin(r);
  Matrix shape{scaleX, shearY, shearX, scaleY, 0, 0};
  Matrix turn{cs, sn, -sn, cs, x, y};
  // Scale and shear apply before the turn: with scaleX 2 and rotation 90, (1, 0) becomes (2, 0),
  // then (x, y + 2).
  return turn * shape;
}

Matrix DisplayObject::stageMatrix() const {
  Matrix m = localMatrix();
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

Point DisplayObject::globalToLocal(Point stagePoint) const { return stageMatrix().inverted().apply(stagePoint); }

Rect DisplayObject::localBounds() const {
  Rect r;
  if (const Drawing* d = drawing()) r = d->inkRect();
  for (auto& c : children_)
    if (c->shown()) r = r.united(c->bounds());
  return r;
}

Rect DisplayObject::bounds() const {
  Rect local = localBounds();
  if (local.empty()) return {};
  return localMatrix().mapRect(local);
}

}  // namespace kavela
