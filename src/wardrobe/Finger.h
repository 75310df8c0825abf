#pragma once
#include "platform/Clip.h"

namespace kavela {

// The pointing-finger hint of a drag-scrolled strip: a 30-frame loop holding three finger
// pictures, of which the strip shows one at a time. `dFinger` swipes up (the strip can be
// dragged up), `cFinger` moves down and back (either way), `uFinger` stands still (the strip
// can only go down). The swipes are keyframed motion of the art.
class Finger : public Clip {
 public:
  Finger();

  Clip& uFinger;
  Clip& cFinger;
  Clip& dFinger;
};

}  // namespace kavela
