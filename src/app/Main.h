#pragma once
#include <memory>
#include <optional>
#include <string>

#include "app/BannerRotation.h"
#include "look/OutfitState.h"
#include "rooms/GameRoot.h"

namespace kavela {

class StartPage;
class Home;
class KeyPlay;
class GameNames;

// The document root: the parent of everything ever shown, and the state the whole game
// shares (the save record, the music and its channels, the shared volume, the falling
// effect). It shows the title screen, then hands over to the hub for the rest of the run.
class Main : public GameRoot {
 public:
  Main();
  ~Main() override;
  // The one document root of the run: Main::current().
  static Main& current() { return static_cast<Main&>(GameRoot::current()); }
  std::string kind() const override { return "Main"; }
  ScreenHub& shownHub() override;

  StartPage* startPage = nullptr;  // the title screen; empty after the hand-over
  Home* home = nullptr;            // the screen hub
  // The save record, the music, its channels and the shared volume, the falling effect and the
  // window's notices are the root's too (rooms/GameRoot).
  BannerRotation banner;
  // A look from a photo the run started with: the hub wears it instead of the saved one, which
  // it replaces only when the player leaves the dressing room.
  std::optional<OutfitState> lookFromPhoto;
  // Play from the keyboard and game controllers, through the same taps (its ring and help
  // are drawn on the stage above the root, never part of the game's tree).
  std::unique_ptr<KeyPlay> keys;
  // Names beside what the pointer or the ring rests on, and self-voicing (app/GameNames).
  std::unique_ptr<GameNames> names;

 protected:
  void addedToStage() override;

 private:
  void handOver();

  std::unique_ptr<StartPage> ownStartPage_;  // until it is added
  std::unique_ptr<Home> ownHome_;            // until it is added
  Connection tick_, deactivate_;
};

}  // namespace kavela
