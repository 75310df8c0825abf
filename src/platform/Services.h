#pragma once
#include "platform/ads/AdService.h"
#include "platform/settings/Settings.h"
#include "platform/speech/SpeechService.h"

namespace kavela {

class LocalStore;
class PhotoLibrary;
class Browser;

// The outside facilities the game reaches, set up by the host (the real adapters) or by a
// test (the test adapters) before the game starts. Reaching one that was never set up stops
// the game, naming it; the advertising service and the speech service are always there (one that
// shows or says nothing until a real one is set).
class Services {
 public:
  static Services& current();  // always open

  LocalStore& store() const;
  PhotoLibrary& photos() const;
  Browser& browser() const;
  AdService& ads() const { return *ads_; }
  SpeechService& speech() const { return *speech_; }

  void setStore(LocalStore* store) { store_ = store; }
  void setPhotos(PhotoLibrary* photos) { photos_ = photos; }
  void setBrowser(Browser* browser) { browser_ = browser; }
  void setAds(AdService* ads) { ads_ = ads ? ads : &noAds_; }
  void setSpeech(SpeechService* speech) { speech_ = speech ? speech : &noSpeech_; }

  Settings settings;

 private:
  LocalStore* store_ = nullptr;
  PhotoLibrary* photos_ = nullptr;
  Browser* browser_ = nullptr;
  NullAdService noAds_;
  AdService* ads_ = &noAds_;
  NoSpeech noSpeech_;
  SpeechService* speech_ = &noSpeech_;
};

}  // namespace kavela
