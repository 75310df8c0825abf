/*
 * Runs one step of a strip as a chain of two tweens. setUp starts the fade out, its end changes
 * the frame and starts the fade in, and the end of that raises the editor's flag and removes the
 * stepper.
 */
#include "face/SctMove.h"

#include "face/FaceEditer.h"

namespace kavela {

SctMove::SctMove(Clip& facePartsE, Step step, Ease fadeIn, const char* kind)
    : _facePartsE(facePartsE), step_(step), fadeIn_(fadeIn), kind_(kind) {}

void SctMove::setUp() {
  // A second set-up must not start another fade, or one tap would move the strip twice.
  if (started_) return;
  started_ = true;
  _tween = Tween::start(_facePartsE, Property::Alpha, Ease::QuadOut, _facePartsE.alpha, 0, 1);
  finish_ = _tween->onComplete.connect([this] { onFinishSlide01(); });
}

void SctMove::onFinishSlide01() {
  finish_.reset();
  if (step_ == Step::Back)
    _facePartsE.prevFrame();
  else
    _facePartsE.nextFrame();
  _tween = Tween::start(_facePartsE, Property::Alpha, fadeIn_, _facePartsE.alpha, 1, 1);
  finish_ = _tween->onComplete.connect([this] { onFinishSlide02(); });
}

// The stepper has nothing left to do once the editor knows: it leaves at once.
void SctMove::onFinishSlide02() {
  finish_.reset();
  _tween.reset();
  DisplayObject* holder = parent();
  if (auto* panel = dynamic_cast<FaceEditer*>(holder)) panel->finishSelectFaceParts = true;
  // The holder owns the stepper, so removal comes last and no member may be used after it.
  if (holder) holder->removeChild(*this);
}

}  // namespace kavela
