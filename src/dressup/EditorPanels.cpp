// The dress-up screen's editor panels: the face editor, the colour editor and the comment box
// are placed in the screen and only shown. The tool bar slides out to the right for them and
// comes back when their close button is tapped.
#include "dressup/AtChange.h"
#include "dressup/FaceFields.h"
#include "platform/DebugLog.h"
#include "platform/Memory.h"
#include "platform/sound/ShortSounds.h"
#include "platform/text/TextField.h"
#include "rooms/ScreenHub.h"

namespace kavela {

namespace {
constexpr double kSlidOut = 320;  // the tool bar's x while an editor is open
constexpr int kSlideFrames = 4;
}  // namespace

void AtChange::slideOut(Handler next) {
  stage(Tween::start(menuBs, Property::X, Ease::QuadOut, menuBs.x, kSlidOut, kSlideFrames), next);
}

void AtChange::slideBack(Handler next) {
  menuBs.visible = true;
  stage(Tween::start(menuBs, Property::X, Ease::QuadOut, menuBs.x, 0, kSlideFrames), next);
}

// At the end of the slide-out: the panel shows, the bar hides where it went, and the panel's
// close button appears.
void AtChange::openEditor(Clip& panel, Clip*& close, const char* closeName, double x, double y, Handler onClose) {
  panel.visible = true;
  menuBs.visible = false;
  close = addElement("CloseButton", closeName, x, y);
  _closeTap = close->onTap.connect([this, onClose](const TouchEvent&) { (this->*onClose)(); });
}

// At the end of the slide back: the action is over.
void AtChange::editorClosed() {
  _closeTap.reset();
  endAnimation();
  unlock();
  collectMemory();
  logMemory();
}

void AtChange::onFaceButtonTap() {
  lock();
  logMemory();
  debugLog("ま～だだよ");
  logFaceFields(hub());
  playShortSound(*_select02);
  slideOut(&AtChange::onMotionFinish111);
}

void AtChange::onMotionFinish111() {
  openEditor(faceEditer, _closeFaceEditer, "_closeFaceEditer", 260, -296, &AtChange::onCloseFaceEditer);
}

void AtChange::onCloseFaceEditer() {
  removeElement(_closeFaceEditer);
  faceEditer.visible = false;
  slideBack(&AtChange::onMotionFinish112);
}

void AtChange::onMotionFinish112() {
  editorClosed();
  logFaceFields(hub());
}

void AtChange::onColorButtonTap() {
  lock();
  logMemory();
  playShortSound(*_select02);
  slideOut(&AtChange::onMotionFinish121);
}

void AtChange::onMotionFinish121() {
  openEditor(colorEditer, _closeColorEditer, "_closeColorEditer", 260, -296, &AtChange::onCloseColorEditer);
}

void AtChange::onCloseColorEditer() {
  removeElement(_closeColorEditer);
  colorEditer.visible = false;
  slideBack(&AtChange::onMotionFinish122);
}

void AtChange::onMotionFinish122() { editorClosed(); }

void AtChange::onCmtBoxButtonTap() {
  lock();
  logMemory();
  playShortSound(*_select02);
  slideOut(&AtChange::onMotionFinish101);
}

// The comment panel brings its toggle, and the keyboard's coming and going is logged.
void AtChange::onMotionFinish101() {
  openEditor(commentBox, _closeCmtBox, "_closeCmtBox", 240, -400, &AtChange::onCloseCmtBox);
  cmtVchoice = addElement("CmtVchoice", "cmtVchoice", 95, -411);
  commentBox.listenToKeyboard();
}

// The comment reaches the hub when the box closes, before the look can be saved.
void AtChange::onCloseCmtBox() {
  removeElement(_closeCmtBox);
  removeElement(cmtVchoice);
  storeComment();
  commentBox.visible = false;
  slideBack(&AtChange::onMotionFinish102);
}

void AtChange::onMotionFinish102() {
  commentBox.stopListeningToKeyboard();
  editorClosed();
}

void AtChange::storeComment() { hub().dataText = commentBox.comment(); }

}  // namespace kavela
