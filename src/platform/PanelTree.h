#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/DisplayObject.h"

namespace kavela {

// The top of a small display tree of its own beside the stage (the side panel): drawn by its
// own renderer into a frame of its own, hit-tested in its own coordinates, and never part of
// the stage, its photos or its dumps. Touches reach its elements as the stage delivers them
// (touch-begin, touch-end, tap, over and out, bubbling to the ancestors).
class PanelTree : public DisplayObject {
 public:
  PanelTree(std::string name, double width, double height);
  double panelWidth() const { return width_; }
  double panelHeight() const { return height_; }
  std::string kind() const override { return "PanelTree"; }

  void touchBegin(int id, Point p);
  void touchMove(int id, Point p);
  void touchEnd(int id, Point p);
  // The element taking touches at a point of the panel, or nullptr.
  DisplayObject* hitTest(Point p);
  // A point of the panel where hit-testing gives the element or one inside it: the middle of
  // its box first, then a grid over it. None when it is hidden or covered.
  std::optional<Point> tapPointOf(DisplayObject& element);
  // Once a tick, before it is drawn: the panel follows the game.
  virtual void update() {}
  // The tree shown as the panel's button in the banner's strip while a narrow window folds
  // the panel (nullptr: none).
  virtual PanelTree* foldedButton() { return nullptr; }
  // The folded panel's button opened it over the stage.
  virtual void unfolded() {}

  // Every touch's beginning and movement over the panel, whatever it is over (the pointer's
  // rest shows a control's name).
  Signal<int> onAnyTouchBegin;
  Signal<int, Point> onAnyTouchMove;

 private:
  DisplayObject* hitNode(DisplayObject* node, Point p);
  void dispatch(Signal<const TouchEvent&> DisplayObject::*event, DisplayObject* target, int id, Point p);
  double width_, height_;
  struct TouchState {
    DisplayObject* began = nullptr;
    DisplayObject* over = nullptr;
  };
  std::map<int, TouchState> touches_;
};

// Whether `element` is `root` or inside it.
bool isWithin(const DisplayObject& element, const DisplayObject& root);

}  // namespace kavela
