/*
 * Turns touches in panel coordinates into begin, over, out, end and tap signals on the tree's
 * elements. hitTest() finds the target, touches_ remembers for each touch id where it began and
 * what it is over, and dispatch() sends an event from the target up its ancestors. touchBegin()
 * and touchEnd() run touchMove() first, so `over` is current when they read it.
 */
#include "platform/PanelTree.h"

namespace kavela {

bool isWithin(const DisplayObject& element, const DisplayObject& root) {
  for (const DisplayObject* n = &element; n; n = n->parent())
    if (n == &root) return true;
  return false;
}

PanelTree::PanelTree(std::string name, double width, double height) : width_(width), height_(height) {
  this->name = std::move(name);
}

DisplayObject* PanelTree::hitNode(DisplayObject* node, Point p) {
  if (!node->shown()) return nullptr;
  const Matrix m = node->localMatrix();
  // A matrix flattened to no area has no inverse, so the node is passed over with its children.
  if (m.a * m.d - m.b * m.c == 0) return nullptr;
  auto& kids = node->children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (DisplayObject* hit = hitNode(it->get(), p)) return hit;
  if (node != this && node->hitsLocal(node->globalToLocal(p))) return node;
  return nullptr;
}

DisplayObject* PanelTree::hitTest(Point p) {
  if (p.x < 0 || p.y < 0 || p.x >= width_ || p.y >= height_) return nullptr;
  DisplayObject* hit = hitNode(this, p);
  while (hit && !hit->interactive()) hit = hit->parent();
  return hit;
}

std::optional<Point> PanelTree::tapPointOf(DisplayObject& element) {
  if (!isWithin(element, *this)) return std::nullopt;
  for (const DisplayObject* n = &element; n; n = n->parent())
    if (!n->shown()) return std::nullopt;
  Rect local = element.localBounds();
  Matrix m = element.stageMatrix();  // off the stage: relative to this tree's top
  Rect box = m.mapRect(local);
  auto hits = [&](Point p) {
    DisplayObject* hit = hitTest(p);
    return hit && isWithin(*hit, element);
  };
  // Grids of 1, 2, 4 and 8 cells a side, at most 85 points: across a box 100 wide the second tries
  // 25 and 75.
  for (int n = 1; n <= 8; n *= 2)
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        Point p{box.x + box.width * (i + 0.5) / n, box.y + box.height * (j + 0.5) / n};
        if (hits(p)) return p;
      }
  return std::nullopt;
}

void PanelTree::dispatch(Signal<const TouchEvent&> DisplayObject::*event, DisplayObject* target, int id, Point p) {
  if (!target) return;
  // The path is gathered before any handler runs, so a handler that moves a node does not change
  // who hears the event.
  std::vector<DisplayObject*> chain;
  for (DisplayObject* n = target; n; n = n->parent()) chain.push_back(n);
  TouchEvent ev{id, p, target};
  for (DisplayObject* n : chain) (n->*event).emit(ev);
}

void PanelTree::touchBegin(int id, Point p) {
  touchMove(id, p);
  onAnyTouchBegin.emit(id);
  touches_[id].began = touches_[id].over;
  dispatch(&DisplayObject::onTouchBegin, touches_[id].began, id, p);
}

void PanelTree::touchMove(int id, Point p) {
  onAnyTouchMove.emit(id, p);
  DisplayObject* target = hitTest(p);
  TouchState& state = touches_[id];
  if (state.over == target) return;
  DisplayObject* old = state.over;
  state.over = target;
  dispatch(&DisplayObject::onTouchOut, old, id, p);
  dispatch(&DisplayObject::onTouchOver, target, id, p);
}

void PanelTree::touchEnd(int id, Point p) {
  touchMove(id, p);
  DisplayObject* target = touches_[id].over;
  dispatch(&DisplayObject::onTouchEnd, target, id, p);
  DisplayObject* began = touches_[id].began;
  touches_[id].began = nullptr;
  if (began && target) {
    // Pressed on one child of a button and released on another, the tap goes to the button, their
    // nearest common ancestor. When only the tree itself is common there is no tap.
    DisplayObject* common = target;
    while (common && !common->contains(*began)) common = common->parent();
    if (common && common != this) dispatch(&DisplayObject::onTap, common, id, p);
  }
  // Id 0 keeps its entry, so its next move can still send touch-out to the element it leaves.
  if (id != 0) touches_.erase(id);
}

}  // namespace kavela
