#include "face/FaceEditer.h"

#include "face/SctMove.h"
#include "platform/Memory.h"
#include "platform/SetUpLog.h"
#include "platform/sound/ShortSounds.h"

namespace kavela {

KAVELA_SYMBOL(FaceEditer, "FaceEditer");

FaceEditer::FaceEditer()
    : Clip("FaceEditer"),
      btnLtEyebrrows(bind("btnLtEyebrrows")),
      btnRtEyebrrows(bind("btnRtEyebrrows")),
      btnLtEyes(bind("btnLtEyes")),
      btnRtEyes(bind("btnRtEyes")),
      btnLtMouth(bind("btnLtMouth")),
      btnRtMouth(bind("btnRtMouth")),
      btnLtEffect1(bind("btnLtEffect1")),
      btnRtEffect1(bind("btnRtEffect1")),
      btnLtEffect2(bind("btnLtEffect2")),
      btnRtEffect2(bind("btnRtEffect2")),
      sctEyebrrows(bind<SctEyeBrrows>("sctEyebrrows")),
      sctEyes(bind<SctEyes>("sctEyes")),
      sctMouth(bind<SctMouth>("sctMouth")),
      sctEffect1(bind<SctEffect1>("sctEffect1")),
      sctEffect2(bind<SctEffect2>("sctEffect2")) {}

// The strips' positions are not set here: the screen's set-up sends them to the stored ones.
void FaceEditer::setUp() {
  logSetUp("FaceEditer初期化", Collect::BeforeMemoryLine);
  _stepSound = std::make_unique<Sound>("Select01");
  _endSound = std::make_unique<Sound>("Select02");
  finishSelectFaceParts = false;
  addArrows(btnLtEyebrrows, btnRtEyebrrows, sctEyebrrows);
  addArrows(btnLtEyes, btnRtEyes, sctEyes);
  addArrows(btnLtMouth, btnRtMouth, sctMouth);
  addArrows(btnLtEffect1, btnRtEffect1, sctEffect1);
  addArrows(btnLtEffect2, btnRtEffect2, sctEffect2);
  _arrows.armAll();
  _listeners.on(onTick, [this] { tick(); });
  tickListenersAnswerOnly();  // it answers the strips' end flag
}

void FaceEditer::tearDown() {
  logTearDown("FaceEditerリスナー解除");
  _listeners.clear();
  _arrows.clear();
  _stepSound.reset();
  _endSound.reset();
}

void FaceEditer::addArrows(Clip& left, Clip& right, SelectorStrip& strip) {
  _arrows.add(left, [this, &strip] { onArrowTap(strip, Arrow::Left); });
  _arrows.add(right, [this, &strip] { onArrowTap(strip, Arrow::Right); });
}

// The strips do not wrap: at an end the stepper fades the strip out and in on the same
// position, and the end sound is all that tells the player.
void FaceEditer::onArrowTap(SelectorStrip& strip, Arrow arrow) {
  logMemory();
  _arrows.disarmAll();
  const std::string end = arrow == Arrow::Left ? strip.firstPosition() : strip.lastPosition();
  playShortSound(strip.position() == end ? *_endSound : *_stepSound);
  if (arrow == Arrow::Left)
    addChild(std::make_unique<SctMoveL>(strip));
  else
    addChild(std::make_unique<SctMoveR>(strip));
  collectMemory();
}

void FaceEditer::tick() {
  if (!finishSelectFaceParts) return;
  _arrows.armAll();
  finishSelectFaceParts = false;
}

}  // namespace kavela
