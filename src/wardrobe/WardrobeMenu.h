#pragma once
#include <string>
#include <utility>
#include <vector>

#include "app/OutfitState.h"
#include "platform/Clip.h"
#include "platform/ListenerGroup.h"

namespace kavela {

class AtChange;
class Home;

// One wardrobe category as its menu sees it: the item buttons, the item codes they stand for,
// the doll's layer that shows the items and the hub field that keeps the choice.
struct WardrobeCategory {
  const char* buttons;  // "mot": the buttons mot00, mot01, ...
  int items;
  const char* codes;  // "ot": the button mot03 stands for the item "ot03"
  Clip& (*layer)(AtChange&) = nullptr;
  std::string OutfitState::*field = nullptr;
};

// An item menu: a panel of item buttons, each of which dresses the doll at once. It plays its
// appearance (frames 1 to 4) and holds; it reaches the doll's layers through its parent, the
// dress-up screen, and the look through the hub above it.
class WardrobeMenu : public Clip {
 public:
  WardrobeMenu(const std::string& symbol, const WardrobeCategory& category);

 protected:
  void setUp() override;
  void tearDown() override;
  // Dresses the doll in item `number` ("00", "01", ...) of the category. Showing the item the
  // layer already shows does not move the layer, so its frame rule does not run again.
  virtual void wear(const std::string& number);
  // Whether the touch that ended in a tap on a button chose its item.
  virtual bool tapChooses() const { return true; }

  AtChange& screen() const;
  Home& hub() const;

 private:
  const WardrobeCategory& category_;
  std::vector<std::pair<Clip*, std::string>> buttons_;  // each with its item's number
  ListenerGroup taps_;
};

}  // namespace kavela
