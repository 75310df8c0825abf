#pragma once
#include <memory>
#include <vector>

#include "rooms/ScreenHub.h"

namespace kavela {

class AtHome;
class AtChange;
class StudyRoom;
class HowToPlay;
class FadeOut;

// The screen hub: the parent of every screen after the title. It holds the look, shows one
// screen at a time and switches on its tick when a screen has raised one of its flags (the
// look and the flags are what the screens see of it: rooms/ScreenHub). It also keeps the
// music going after each play-through.
class Home : public ScreenHub {
 public:
  Home();
  ~Home() override;
  std::string kind() const override { return "Home"; }

  AtHome* atHome = nullptr;
  AtChange* atChange = nullptr;
  StudyRoom* studyRoom = nullptr;
  HowToPlay* howToPlay = nullptr;
  FadeOut* fadeOut = nullptr;

  void attachMusicContinuation(const std::shared_ptr<SoundChannel>& channel) override;
  void askFadeOut() override;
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
