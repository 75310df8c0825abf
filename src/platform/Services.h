#pragma once
#include "platform/settings/Settings.h"

namespace kavela {

class SoundDevice;
class LocalStore;
class PhotoLibrary;
class Browser;
class AdService;

// The outside facilities the game reaches, set up by the host (the real adapters) or by a
// test (the test adapters).
struct Services {
  LocalStore* store = nullptr;
  PhotoLibrary* photos = nullptr;
  Browser* browser = nullptr;
  AdService* ads = nullptr;
  Settings settings;

  static Services& get();
};

}  // namespace kavela
