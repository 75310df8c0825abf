#include "wardrobe/Finger.h"

#include "platform/Motion.h"

namespace kavela {

KAVELA_SYMBOL(Finger, "Finger");
static const bool kCalmFinger = holdStillWhenCalm({"Finger"});  // calm motion: the hint holds still

Finger::Finger()
    : Clip("Finger"), uFinger(bind("uFinger")), cFinger(bind("cFinger")), dFinger(bind("dFinger")) {
  // Frame 1 plays on; from frame 30 the playing timeline comes back to frame 1, so the hint
  // loops every 30 frames and the swipe restarts with a jump.
  addFrameRule(1, [this] { play(); });
}

}  // namespace kavela
