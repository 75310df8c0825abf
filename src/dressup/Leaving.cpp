// The way back to the home room: the back button saves the whole look, the button shrinks and
// springs back while the flash covers the screen, and the hub is told the visit is over.
#include "dressup/AtChange.h"
#include "look/LookDraft.h"
#include "platform/ArtLibrary.h"
#include "platform/Memory.h"
#include "platform/RasterCache.h"
#include "platform/Services.h"
#include "platform/Stage.h"
#include "rooms/AtHome.h"
#include "rooms/GameRoot.h"
#include "rooms/ScreenHub.h"

namespace kavela {

namespace {
constexpr int kStageFrames = 2;
}  // namespace

// The look is saved here and nowhere else, before any frame of the animation. The tool bar
// stays locked: there is no way back from this tap.
void AtChange::onBack1ButtonTap() {
  lock();
  logMemory();
  playShortSound(*_start01);
  GameRoot::current().kaveSaveData.saveLook(hub());
  LookDraft(Services::current().store()).end();

  // While the button springs back, the home room's art is made ready for its first frame.
  Stage::current().rasters().prepare(ArtLibrary::current().drawingsShownBy("AtHome"));
  AtHome::makeArtAhead(hub(), hub());  // the heroine as the room shows her, in the look just saved
  _cameraFl->addTo(*this, 0, 0);
  Clip& flash = _cameraFl->clip();
  Clip& back = menuBs.back1Button;
  flash.alpha = 0;
  Tween::start(flash, Property::Alpha, Ease::QuadOut, flash.alpha, 0.5, kStageFrames);
  Tween::start(back, Property::ScaleX, Ease::QuadOut, back.scaleX, 0.4, kStageFrames);
  Tween::start(back, Property::ScaleY, Ease::QuadOut, back.scaleY, 0.4, kStageFrames);
  stage(Tween::start(back, Property::Rotation, Ease::QuadOut, back.rotation, 8, kStageFrames),
        &AtChange::onMotionFinish91);
}

void AtChange::onMotionFinish91() {
  Clip& flash = _cameraFl->clip();
  Clip& back = menuBs.back1Button;
  Tween::start(flash, Property::Alpha, Ease::QuadOut, flash.alpha, 1, kStageFrames);
  Tween::start(back, Property::ScaleX, Ease::ElasticOut, back.scaleX, 1, kStageFrames);
  Tween::start(back, Property::ScaleY, Ease::ElasticOut, back.scaleY, 1, kStageFrames);
  stage(Tween::start(back, Property::Rotation, Ease::QuadOut, back.rotation, -6, kStageFrames),
        &AtChange::onMotionFinish92);
}

void AtChange::onMotionFinish92() {
  Clip& back = menuBs.back1Button;
  stage(Tween::start(back, Property::Rotation, Ease::ElasticOut, back.rotation, 0, 1), &AtChange::onMotionFinish93);
}

void AtChange::onMotionFinish93() {
  endAnimation();
  collectMemory();
  logMemory();
  hub().finishAtChange = true;
}

}  // namespace kavela
