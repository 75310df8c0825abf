// The dress-up screen's tool bar: touch feedback, locking, the tap wiggle, the wallpaper and
// photo buttons.
#include "dressup/AtChange.h"
#include "look/ItemCodes.h"
#include "platform/DebugLog.h"
#include "platform/Memory.h"
#include "platform/Verify.h"
#include "platform/sound/ShortSounds.h"
#include "rooms/ScreenHub.h"

namespace kavela {

namespace {
constexpr double kTilt = -8;       // a button under the pointer
constexpr double kBackTilt = -16;  // the back button under the pointer
}  // namespace

void AtChange::armToolBar() {
  addButton(menuBs.hairButton, &AtChange::onHairButtonTap, kTilt);
  addButton(menuBs.outerButton, &AtChange::onOuterButtonTap, kTilt);
  addButton(menuBs.onepeaceButton, &AtChange::onOnepeaceButtonTap, kTilt);
  addButton(menuBs.topsButton, &AtChange::onTopsButtonTap, kTilt);
  addButton(menuBs.bottomsButton, &AtChange::onBottomsButtonTap, kTilt);
  addButton(menuBs.socksButton, &AtChange::onSocksButtonTap, kTilt);
  addButton(menuBs.shoesButton, &AtChange::onShoesButtonTap, kTilt);
  addButton(menuBs.cameraButton, &AtChange::onCameraButtonTap, kTilt);
  addButton(menuBs.faceCameraButton, &AtChange::onFaceCameraButtonTap, kTilt);
  addButton(menuBs.wallButton, &AtChange::onWallButtonTap, kTilt);
  addButton(menuBs.faceButton, &AtChange::onFaceButtonTap, kTilt);
  addButton(menuBs.colorButton, &AtChange::onColorButtonTap, kTilt);
  addButton(menuBs.cmtBoxButton, &AtChange::onCmtBoxButtonTap, kTilt);
  addButton(menuBs.back1Button, &AtChange::onBack1ButtonTap, kBackTilt);
  unlock();
}

// A button turns under the pointer and back when it leaves, also while the bar is locked.
void AtChange::addButton(Clip& button, Handler onTap, double tilt) {
  _feedback.on(button.onTouchOver, [&button, tilt] { button.rotation = tilt; });
  _feedback.on(button.onTouchOut, [&button] { button.rotation = 0; });
  _toolBar.add(button, [this, onTap] { (this->*onTap)(); });
}

void AtChange::lock() { _toolBar.disarmAll(); }
void AtChange::unlock() { _toolBar.armAll(); }

void AtChange::stage(std::shared_ptr<Tween> tween, Handler next) {
  _tween = std::move(tween);
  _tweenEnd = _tween->onComplete.connect([this, next] { (this->*next)(); });
}

void AtChange::endAnimation() {
  _tweenEnd.reset();
  _tween.reset();
}

void AtChange::wiggle(Clip& button, Handler next) {
  stage(Tween::start(button, Property::Rotation, Ease::QuadOut, button.rotation, 4, 1), next);
}

void AtChange::wiggleBack(Clip& button, Handler next) {
  stage(Tween::start(button, Property::Rotation, Ease::QuadOut, button.rotation, -3, 1), next);
}

void AtChange::wiggleSettle(Clip& button, Handler next) {
  stage(Tween::start(button, Property::Rotation, Ease::ElasticOut, button.rotation, 0, 1), next);
}

// The end of the wiggle, before the button's own end action.
void AtChange::wiggleOver(Clip& button) {
  endAnimation();
  button.rotation = 0;
}

Clip& AtChange::clipAdded(std::unique_ptr<DisplayObject> element) {
  auto* clip = dynamic_cast<Clip*>(&addChild(std::move(element)));
  KAVELA_VERIFY(clip, "a panel element is not a clip");
  return *clip;
}

Clip* AtChange::addElement(const std::string& symbol, const std::string& name, double x, double y) {
  auto made = ArtLibrary::create(symbol);
  made->name = name;
  made->x = x;
  made->y = y;
  return &clipAdded(std::move(made));
}

void AtChange::removeElement(Clip*& element) {
  if (!element) return;
  removeChild(*element);
  element = nullptr;
}

// The wallpaper steps at the tap, while the button wiggles; the frame that only ends the
// sequence is never shown: the first wallpaper follows the last.
void AtChange::onWallButtonTap() {
  lock();
  logMemory();
  debugLog("ま～だだよ");
  playShortSound(*_select02);
  wiggle(menuBs.wallButton, &AtChange::onMotionFinish81);
  wallPaper.nextFrame();
  if (wallPaper.frameLabel() == kWallpaperEnd) wallPaper.gotoAndStop(wallpaperCode(0));
  hub().wall = wallPaper.currentLabel();
}

void AtChange::onMotionFinish81() { wiggleBack(menuBs.wallButton, &AtChange::onMotionFinish82); }
void AtChange::onMotionFinish82() { wiggleSettle(menuBs.wallButton, &AtChange::onMotionFinish83); }
void AtChange::onMotionFinish83() {
  wiggleOver(menuBs.wallButton);
  unlock();
  collectMemory();
  logMemory();
}

}  // namespace kavela
