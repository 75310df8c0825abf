#pragma once
#include <memory>

#include "look/OutfitState.h"
#include "platform/DisplayObject.h"
#include "platform/sound/SoundDevice.h"

namespace kavela {

// What the screens see of the hub that shows them (the shell's Home): the look it holds and
// the flags a screen raises for the hub to switch on its tick, and the music it keeps going.
class ScreenHub : public DisplayObject, public OutfitState {
 public:
  bool finishAtChange = false;
  bool finishStudyRoom = false;
  bool finishHTP = false;
  bool kigaeru = false;
  bool onedari = false;
  bool fadeOutOn = false;
  bool asobikata = false;

  // The music continuation: when the channel's playback ends, the tune plays again ten
  // times. Attaching it to a channel it is already attached to does nothing.
  virtual void attachMusicContinuation(const std::shared_ptr<SoundChannel>& channel) = 0;
  // Raises fadeOutOn for the tune playing now: the fade of the next tick fades that channel,
  // even if a new tune was started in between.
  virtual void askFadeOut() = 0;
};

// The hub a screen or a panel reports to: its nearest hub ancestor, or the root's hub when it
// stands elsewhere.
ScreenHub& hubOf(const DisplayObject& screen);

}  // namespace kavela
