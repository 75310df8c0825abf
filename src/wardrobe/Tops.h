#pragma once
#include "platform/Clip.h"

namespace kavela {

// The doll's tops layer. Each time it shows another top it shows or hides the underwear for
// that top and the one-piece worn; the panty stays as it is.
class Tops : public Clip {
 public:
  Tops();

 private:
  void layeringRule();
};

}  // namespace kavela
