/*
 * Lends the adapters to the process-wide services and sound device for as long as the object
 * lives, and clears those slots when it ends. Settings written at opening are not put back.
 */
#include "platform/Facilities.h"

#include "platform/MainQueue.h"
#include "platform/RasterCache.h"
#include "platform/Services.h"
#include "platform/sound/SoundDevice.h"
#include "platform/text/Keyboard.h"

namespace kavela {

Facilities::Facilities(std::unique_ptr<Stage> stage, std::unique_ptr<ArtLibrary> art, const Adapters& adapters)
    : stage_(std::move(stage)), art_(std::move(art)) {
  Services& s = Services::current();
  s.setStore(adapters.store);
  s.setPhotos(adapters.photos);
  s.setBrowser(adapters.browser);
  s.setAds(adapters.ads);
  s.setSpeech(adapters.speech);
  if (adapters.settings) s.settings = *adapters.settings;
  SoundDevice::setCurrent(adapters.sound);
}

Facilities::~Facilities() {
  stage_->rasters().stopWorkers();
  stage_.reset();  // the tree comes down while the stage is current and every adapter is there
  // Left to member destruction, art_ would go before stage_, because it is declared after it.
  art_.reset();
  Keyboard::current().setBackend({});
  // MainQueue::post skips an empty waker, so later tasks simply wait for a drain.
  MainQueue::current().setWaker({});
  SoundDevice::setCurrent(nullptr);
  Services& s = Services::current();
  s.setStore(nullptr);
  s.setPhotos(nullptr);
  s.setBrowser(nullptr);
  s.setAds(nullptr);
  s.setSpeech(nullptr);
}

}  // namespace kavela
