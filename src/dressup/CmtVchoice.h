#pragma once
#include <memory>

#include "platform/Clip.h"
#include "platform/ListenerGroup.h"
#include "platform/sound/SoundDevice.h"

namespace kavela {

// The comment panel's toggle: "cmtOn" puts the comment box into whole-screen photos, "cmtOff"
// leaves it out. Each tap flips the frame and the hub's dataCV, with a click.
class CmtVchoice : public Clip {
 public:
  CmtVchoice();
  Clip& cmtVbutton;

 protected:
  void setUp() override;
  void tearDown() override;

 private:
  void onCmtVbuttonTap();

  std::unique_ptr<Sound> _select02;
  ListenerGroup _listeners;
};

}  // namespace kavela
