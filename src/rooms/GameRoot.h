#pragma once
#include <memory>
#include <string>

#include "look/SaveRecord.h"
#include "platform/DisplayObject.h"
#include "platform/Facility.h"
#include "platform/notice/NoticeBoard.h"
#include "platform/sound/ShortSounds.h"
#include "platform/sound/SoundDevice.h"

namespace kavela {

class ScreenHub;

// What the rooms and screens share of the document root (the shell's Main): the save record,
// the music and its channels, the shared volume, the falling effect and the window's notices.
// The one root of the run is reached by GameRoot::current().
class GameRoot : public DisplayObject, public Facility<GameRoot> {
 public:
  static constexpr const char* kNotOpen =
      "no document root: game code ran before the root was made or after it was destroyed";
  GameRoot();
  ~GameRoot() override;

  // The hub the root hands over to after the title.
  virtual ScreenHub& shownHub() = 0;

  std::string musicName = "Music02";
  bool musicPlaying = false;
  bool soundPlaying = true;
  bool finishFadeOut = true;
  DisplayObject* effectSnow = nullptr;
  DisplayObject* effectSakura = nullptr;
  std::string effectName = "snow";
  bool effectFallingOnOff = false;
  SaveRecord kaveSaveData;
  std::shared_ptr<SoundChannel> soundChannel01;
  std::shared_ptr<SoundChannel> soundChannel02;
  SoundTransform trans;
  std::unique_ptr<Sound> music;
  // The window's notices to the player (a photo saved), over the stage and out of its pictures.
  std::unique_ptr<NoticeBoard> notices;

 private:
  ShortSounds shortSounds_{trans, soundChannel02};  // the parts' taps play at the shared volume
};

}  // namespace kavela
