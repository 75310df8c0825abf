#pragma once
#include <memory>

#include "platform/Clip.h"
#include "platform/Tween.h"
#include "platform/sound/SoundDevice.h"

namespace kavela {

class SoundOnOff;
class HeroinePortrait;

// The title screen: the title, the maker's logo with its intro animation, the start button
// and the sound toggle. The start button squashes, springs and fades the screen out, then
// the screen reports that it is finished.
class StartPage : public Clip {
 public:
  StartPage();
  Clip& titleLogo;
  Clip& makerLogo;
  Clip& startButton;
  SoundOnOff& sound_startPage;
  HeroinePortrait& heroine;  // in the look the game will start in
  bool finishStartPage = false;

 protected:
  void setUp() override;
  void tearDown() override;

 private:
  void startTapped();
  void settle();
  void fade();
  std::unique_ptr<Sound> start_;
  std::shared_ptr<Tween> tween_, tweenX_;
  Connection tap_, tweenEnd_;
};

}  // namespace kavela
