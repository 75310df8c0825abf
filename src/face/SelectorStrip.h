#pragma once
#include <string>
#include <vector>

#include "app/OutfitState.h"
#include "platform/Clip.h"

namespace kavela {

class AtChange;

// One place on a selector strip: the frame label it bears and the face item it puts on the
// doll. The number of the label names the place, not always the item.
struct StripPosition {
  const char* label;
  const char* item;
};

// A selector strip of the face editor: a row of face items, one frame per position from
// frame 2 on, first (leftmost) to last. Arriving at a position records its label into the
// look and sends the doll's layer(s) of the feature to its item; the layers record the item
// themselves. Frame 1 holds no position: arriving there goes on at once to the stored one,
// so one step back from the first position lands on it again.
class SelectorStrip : public Clip {
 public:
  // The doll's layer clips that show the strip's feature, on the screen that holds the panel.
  using LayersOf = std::vector<Clip*> (*)(AtChange& screen);

  // The label of the position shown ("" on the entry frame).
  std::string position() const { return frameLabel(); }
  const std::vector<StripPosition>& positions() const { return positions_; }
  std::string firstPosition() const { return positions_.front().label; }
  std::string lastPosition() const { return positions_.back().label; }

 protected:
  SelectorStrip(const std::string& symbol, std::string OutfitState::*positionField,
                const std::vector<StripPosition>& positions, LayersOf layers);

 private:
  void showStoredPosition();
  void select(const StripPosition& place);

  std::string OutfitState::*positionField_;
  const std::vector<StripPosition>& positions_;
  LayersOf layers_;
};

}  // namespace kavela
