#pragma once
#include <memory>

#include "look/OutfitState.h"
#include "platform/Bitmap.h"
#include "platform/Matrix.h"
#include "platform/Facilities.h"
#include "platform/browser/Browser.h"
#include "platform/photos/RecordingPhotoLibrary.h"
#include "platform/sound/SilentSoundDevice.h"
#include "platform/store/MemoryStore.h"

namespace kavela {

class AtChange;
class Main;

// A whole game started headless with a look in the hub and the dressing room entered, as the
// player would find it: the real doll, dressed by the screen's own set-up and rules. Nothing it
// does reaches the player's saves, photos, browser or speakers. The render command draws its
// picture from it, the contact sheets every look they show.
class HeadlessDressingRoom {
 public:
  explicit HeadlessDressingRoom(const OutfitState& look);
  ~HeadlessDressingRoom();
  HeadlessDressingRoom(const HeadlessDressingRoom&) = delete;
  HeadlessDressingRoom& operator=(const HeadlessDressingRoom&) = delete;

  Stage& stage() { return run_.stage(); }
  // nullptr if the dressing room did not open.
  AtChange* screen();
  // The look the hub holds now.
  const OutfitState& look() const;
  // Puts the look on the doll as one change of the player's would (the screen's own set-up
  // steps, layering, colour and hair band rules) and draws the stage's `area` as a photo shows
  // it: no tool bar, the comment box by the look's toggle, the wallpaper or `fill` behind her.
  Bitmap dress(const OutfitState& look, const Rect& area, bool wallpaper, uint32_t fill = 0xFFFFFFFF);

 private:
  // Made before the run, gone after it.
  MemoryStore store_;
  RecordingPhotoLibrary photos_;
  RecordingBrowser browser_;
  SilentSoundDevice sound_;
  Facilities run_;
  Main* root_ = nullptr;
};

}  // namespace kavela
