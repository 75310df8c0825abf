#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Clip.h"

namespace kavela {

// Items that a damaged record names and a layer of the doll does not carry. Such a layer shows
// nothing and the game goes on; the player's next choice for it writes its hub field again,
// and from then on the layer shows what it is sent to.
class MissingItems {
 public:
  // Notes layers that cannot show the code their hub field holds, and logs it once.
  // `restore` brings their visibility back (by default: as it was when they were hidden).
  void note(std::vector<Clip*> layers, const std::string& field, std::function<void()> restore = {});
  // Hides the noted layers: called once set-up has decided every layer's visibility.
  void hideNoted();
  // Once a tick: a layer whose field has changed is shown again.
  void watch();
  bool empty() const { return missing_.empty(); }
  void clear() { missing_.clear(); }

 private:
  struct Missing {
    std::vector<Clip*> layers;
    std::vector<bool> wasVisible;
    const std::string* field;
    std::string code;
    std::function<void()> restore;
  };
  std::vector<Missing> missing_;
};

}  // namespace kavela
