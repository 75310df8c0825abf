#pragma once
#include <memory>
#include <vector>

#include "platform/Clip.h"
#include "platform/ListenerGroup.h"
#include "platform/TapButton.h"
#include "platform/Tween.h"
#include "platform/sound/SoundDevice.h"
#include "rooms/HomeMenu.h"

namespace kavela {

class ScreenHub;
struct OutfitState;
class SoundOnOff;

// The home room: a strip of three views panned with two arrow buttons. Its menu buttons
// play the start sound, fade the room out and, when the sound has ended, ask the hub for the
// dress-up screen, the study room or the how-to-play guide.
class AtHome : public Clip {
 public:
  // Where the strip rests: the left-hand view, the middle and the right-hand view.
  static constexpr double kLeftView = 479;
  static constexpr double kMiddleView = 0;
  static constexpr double kRightView = -479;

  AtHome();
  // Makes ready in the background the art the room's first frame will draw under `hub` with the
  // heroine in `look`, each drawing at the scale and in the colours it shows in: a way back
  // from another screen shows the room without rasterising on its first tick.
  static void makeArtAhead(const OutfitState& look, const DisplayObject& hub);
  HomeMenu& homeMenu;
  Clip& leftButton;
  Clip& rightButton;
  SoundOnOff& sound_atHome;

 protected:
  void setUp() override;
  void tearDown() override;

 private:
  // direction +1: the left button (the strip moves right); -1: the right button.
  void pan(int direction);
  void settle();
  void menuTapped(bool ScreenHub::*flag);

  // A pan tween and the settle rule waiting for its end; overlapping pans each keep theirs.
  struct PanTween {
    std::shared_ptr<Tween> tween;
    Connection end;
  };

  std::unique_ptr<Sound> _select01, _select02, _start01;
  std::shared_ptr<Tween> _tween;             // the tween last started
  std::shared_ptr<SoundChannel> _leaving;    // the start sound a menu button is waiting for
  std::vector<PanTween> _pans;
  ListenerGroup _listeners;  // the arrow buttons and the end of the leaving sound
  ButtonSet _menuButtons;    // locked together once one of them is tapped
};

}  // namespace kavela
