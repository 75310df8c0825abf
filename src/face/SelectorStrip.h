#pragma once
#include <string>
#include <vector>

#include "look/Categories.h"
#include "platform/Clip.h"

namespace kavela {

// A selector strip of the face editor: a row of face items, one frame per position from
// frame 2 on, first (leftmost) to last, as its feature's row in the category table gives
// them. Arriving at a position records its label into the look and sends the doll's layer(s)
// of the feature to its item; the layers record the item themselves. Frame 1 holds no
// position: arriving there goes on at once to the stored one, so one step back from the first
// position lands on it again.
class SelectorStrip : public Clip {
 public:
  // The label of the position shown ("" on the entry frame).
  std::string position() const { return frameLabel(); }
  std::span<const StripPosition> positions() const { return feature_.positions; }
  std::string firstPosition() const { return positions().front().label; }
  std::string lastPosition() const { return positions().back().label; }

 protected:
  explicit SelectorStrip(const CategoryInfo& feature);

 private:
  void showStoredPosition();
  void select(const StripPosition& place);

  const CategoryInfo& feature_;
};

}  // namespace kavela
