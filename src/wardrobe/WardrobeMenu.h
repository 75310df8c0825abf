#pragma once
#include <string>
#include <utility>
#include <vector>

#include "look/Categories.h"
#include "look/Doll.h"
#include "look/OutfitState.h"
#include "platform/Clip.h"
#include "platform/ListenerGroup.h"

namespace kavela {

// An item menu: a panel of item buttons, each of which dresses the doll at once. It plays its
// appearance (frames 1 to 4) and holds. Its category's row says which buttons it has (mot00,
// mot01, ...), the layer that shows the items and the look's field that keeps the choice; it
// finds the doll it stands on, and the look above it, when an item is chosen.
class WardrobeMenu : public Clip {
 public:
  WardrobeMenu(const std::string& symbol, const CategoryInfo& category);

 protected:
  void setUp() override;
  void tearDown() override;
  // Dresses the doll in item `number` ("00", "01", ...) of the category. Showing the item the
  // layer already shows does not move the layer, so its frame rule does not run again.
  virtual void wear(const std::string& number);
  // Whether the touch that ended in a tap on a button chose its item.
  virtual bool tapChooses() const { return true; }

  Doll& doll() const;
  OutfitState& look() const;

 private:
  const CategoryInfo& category_;
  std::vector<std::pair<Clip*, std::string>> buttons_;  // each with its item's number
  ListenerGroup taps_;
};

}  // namespace kavela
