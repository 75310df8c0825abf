#pragma once
#include <memory>
#include <optional>

#include "platform/ArtLibrary.h"
#include "platform/Stage.h"
#include "platform/settings/Settings.h"

namespace kavela {

class AdService;
class Browser;
class LocalStore;
class PhotoLibrary;
class SoundDevice;
class SpeechService;

// The outside adapters a run is opened with, owned by whoever opens it and outliving the run.
struct Adapters {
  LocalStore* store = nullptr;
  PhotoLibrary* photos = nullptr;
  Browser* browser = nullptr;
  AdService* ads = nullptr;         // nullptr: a service that shows nothing
  SpeechService* speech = nullptr;  // nullptr: a service that says nothing
  SoundDevice* sound = nullptr;
  std::optional<Settings> settings;  // nullopt: the settings stay as they are
};

// The facilities of one run of the game, opened in one place and closed in one place: the
// game's host, the render command's headless dressing room and the test fixture all run the
// game inside one. Opening it makes its stage and art the current ones and hands the adapters
// to the services and the sound. Closing it goes the other way: the background rasterisers
// stop (they read the art), the stage goes with its tree while every adapter is still there,
// then the art; the keyboard lets go of the window and the main queue of its waker, and the
// adapters are taken back.
class Facilities {
 public:
  Facilities(std::unique_ptr<Stage> stage, std::unique_ptr<ArtLibrary> art, const Adapters& adapters);
  ~Facilities();
  Facilities(const Facilities&) = delete;
  Facilities& operator=(const Facilities&) = delete;

  Stage& stage() { return *stage_; }
  ArtLibrary& art() { return *art_; }

 private:
  std::unique_ptr<Stage> stage_;
  std::unique_ptr<ArtLibrary> art_;
};

}  // namespace kavela
