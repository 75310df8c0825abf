#pragma once
#include <memory>
#include <vector>

#include "look/OutfitState.h"
#include "platform/DisplayObject.h"
#include "platform/sound/SoundDevice.h"

namespace kavela {

class AtHome;
class AtChange;
class StudyRoom;
class HowToPlay;
class FadeOut;

// The screen hub: the parent of every screen after the title. It holds the look, shows one
// screen at a time and switches on its tick when a screen has raised one of its flags. It
// also keeps the music going after each play-through.
class Home : public DisplayObject, public OutfitState {
 public:
  Home();
  ~Home() override;
  std::string kind() const override { return "Home"; }

  AtHome* atHome = nullptr;
  AtChange* atChange = nullptr;
  StudyRoom* studyRoom = nullptr;
  HowToPlay* howToPlay = nullptr;
  bool finishAtChange = false;
  bool finishStudyRoom = false;
  bool finishHTP = false;
  bool kigaeru = false;
  bool onedari = false;
  bool fadeOutOn = false;
  bool asobikata = false;
  FadeOut* fadeOut = nullptr;

  // The music continuation: when the channel's playback ends, the tune plays again ten
  // times. Attaching it to a channel it is already attached to does nothing.
  void attachMusicContinuation(const std::shared_ptr<SoundChannel>& channel);
  // Raises fadeOutOn for the tune playing now: the fade of the next tick fades that channel,
  // even if a new tune was started in between.
  void askFadeOut();
  // Starts the root's tune from its start, `playThroughs` times, as the new music channel.
  void startMusic(int playThroughs);
  // The close button of whatever the screen shown now has open, the one Esc taps (nullptr
  // when nothing is open: the home room, the dress-up screen with no panel).
  DisplayObject* closeButtonOfWhatIsOpen();

 protected:
  void addedToStage() override;
  void removedFromStage() override;

 private:
  void tick();
  template <typename Screen, typename Old>
  void switchScreen(Screen*& shown, const char* fieldName, Old*& old);
  void continueMusic();
  void discardFinishedFades();

  struct Attached {
    std::weak_ptr<SoundChannel> channel;
    Connection connection;
  };
  std::vector<Attached> continuations_;
  std::shared_ptr<SoundChannel> fadeChannel_;
  Connection tick_;
};

}  // namespace kavela
