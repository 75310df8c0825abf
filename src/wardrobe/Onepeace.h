#pragma once
#include "platform/Clip.h"

namespace kavela {

// The doll's one-piece layer. Each time it shows another one-piece it shows or hides the
// underwear (for that one-piece and the top worn) and the panty.
class Onepeace : public Clip {
 public:
  Onepeace();

 private:
  void layeringRule();
};

}  // namespace kavela
