#pragma once
#include <memory>
#include <optional>
#include <string>

#include "app/BannerRotation.h"
#include "look/OutfitState.h"
#include "look/SaveRecord.h"
#include "platform/DisplayObject.h"
#include "platform/Facility.h"
#include "platform/sound/ShortSounds.h"
#include "platform/sound/SoundDevice.h"

namespace kavela {

class StartPage;
class Home;
class KeyPlay;
class GameNames;
class NoticeBoard;

// The document root: the parent of everything ever shown, and the state the whole game
// shares (the save record, the music and its channels, the shared volume, the falling
// effect). It shows the title screen, then hands over to the hub for the rest of the run.
class Main : public DisplayObject, public Facility<Main> {
 public:
  Main();
  ~Main() override;
  // The one document root of the run: Main::current().
  static constexpr const char* kNotOpen = "no document root: game code ran before the root was made or after it was destroyed";
  std::string kind() const override { return "Main"; }

  StartPage* startPage = nullptr;  // the title screen; empty after the hand-over
  Home* home = nullptr;            // the screen hub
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
  BannerRotation banner;
  // A look from a photo the run started with: the hub wears it instead of the saved one, which
  // it replaces only when the player leaves the dressing room.
  std::optional<OutfitState> lookFromPhoto;
  // Play from the keyboard and game controllers, through the same taps (its ring and help
  // are drawn on the stage above the root, never part of the game's tree).
  std::unique_ptr<KeyPlay> keys;
  // Names beside what the pointer or the ring rests on, and self-voicing (app/GameNames).
  std::unique_ptr<GameNames> names;
  // The window's notices to the player (a photo saved), over the stage and out of its pictures.
  std::unique_ptr<NoticeBoard> notices;

 protected:
  void addedToStage() override;

 private:
  void handOver();

  ShortSounds shortSounds_{trans, soundChannel02};  // the parts' taps play at the shared volume
  std::unique_ptr<StartPage> ownStartPage_;  // until it is added
  std::unique_ptr<Home> ownHome_;            // until it is added
  Connection tick_, deactivate_;
};

}  // namespace kavela
