// The dress-up screen's two photos: the whole stage, with the comment box when the player
// chose to show it, and the 220 x 220 square around the face. The tool bar hides, the shutter
// clicks, and an effect fades out over 8 frames; the picture is taken at the end of the fade,
// with the effect still in the tree at alpha 0, and the tool bar comes back at once without
// waiting for the photo library.
#include "dressup/AtChange.h"
#include "dressup/PhotoNotice.h"
#include "dressup/Photos.h"
#include "platform/DebugLog.h"
#include "platform/Memory.h"
#include "platform/Services.h"
#include "platform/Stage.h"
#include "platform/photos/PhotoLibrary.h"
#include "platform/sound/ShortSounds.h"
#include "rooms/ScreenHub.h"
#include "rooms/SoundOnOff.h"

namespace kavela {

namespace {
constexpr int kFadeFrames = 8;
constexpr double kFaceScopeX = -135, kFaceScopeY = -335;  // the face photo's square, from the screen's origin
}  // namespace

void AtChange::onCameraButtonTap() {
  lock();
  logMemory();
  playShortSound(*_shutter);
  _cameraFl->addTo(*this, 0, 0);
  Clip& flash = _cameraFl->clip();
  flash.alpha = 1;
  sound_atChange.visible = false;
  menuBs.visible = false;
  commentBox.visible = hub().dataCV;
  preparePicture();
  stage(Tween::start(flash, Property::Alpha, Ease::QuadOut, 1, 0, kFadeFrames), &AtChange::onMotionFinish71);
}

void AtChange::onMotionFinish71() {
  if (photoLibraryCanTakePictures()) {
    addToPhotoLibrary(wholeStagePicture(), hub());
  } else {
    debugLog(std::to_string(Stage::current().stageHeight()));
    debugLog("カメラ機能がないよ…！");
    tellPhotoNotSaved(Services::current().photos().folder());
  }
  _cameraFl->clip().alpha = 1;
  sound_atChange.visible = true;
  photoOver(*_cameraFl, menuBs.cameraButton);
}

void AtChange::onFaceCameraButtonTap() {
  lock();
  logMemory();
  playShortSound(*_shutter);
  _faceScope->addTo(*this, kFaceScopeX, kFaceScopeY);
  Clip& frame = _faceScope->clip();
  frame.alpha = 1;
  menuBs.visible = false;
  commentBox.visible = false;
  preparePicture();
  stage(Tween::start(frame, Property::Alpha, Ease::QuadOut, 1, 0, kFadeFrames), &AtChange::onMotionFinish72);
}

void AtChange::onMotionFinish72() {
  if (photoLibraryCanTakePictures()) addToPhotoLibrary(facePicture(), hub());
  else {
    debugLog("カメラ機能がないよ…！");
    tellPhotoNotSaved(Services::current().photos().folder());
  }
  photoOver(*_faceScope, menuBs.faceCameraButton);
}

// After either picture: the effect goes, the tool bar is back and answers again. The stage
// keeps its design size on the desktop, so there is no height to put back.
void AtChange::photoOver(ReusedClip& effect, Clip& button) {
  effect.remove();
  commentBox.visible = false;
  menuBs.visible = true;
  endAnimation();
  button.rotation = 0;
  unlock();
  collectMemory();
  logMemory();
}

}  // namespace kavela
