/*
 * Keeps three things in step on each tap: the toggle's frame, the root's soundPlaying flag and the
 * shared volume. The frame shown decides which way a tap switches, so setUp first brings it in
 * line with a mute made earlier.
 */
#include "rooms/SoundOnOff.h"

#include "platform/DebugLog.h"
#include "platform/Memory.h"
#include "platform/SetUpLog.h"
#include "rooms/GameRoot.h"

namespace kavela {

KAVELA_SYMBOL(SoundOnOff, "SoundOnOff");

namespace {
std::string volumeText(double v) { return std::to_string(v); }
}  // namespace

SoundOnOff::SoundOnOff() : Clip("SoundOnOff"), soundButton(bind("soundButton")) {}

void SoundOnOff::setUp() {
  logSetUp("SoundOnOff初期化", Collect::BeforeMemoryLine);
  own_ = SoundTransform{1};
  GameRoot& root = GameRoot::current();
  if (!root.soundPlaying) {
    gotoAndStop("soundOff");
    own_.volume = 0;
    root.trans = own_;
  }
  tap_ = soundButton.onTap.connect([this](const TouchEvent&) { tap(); });
}

void SoundOnOff::tap() {
  logMemory();
  GameRoot& root = GameRoot::current();
  bool wasOn = currentLabel() == "soundOn";
  gotoAndStop(wasOn ? "soundOff" : "soundOn");
  root.soundPlaying = !wasOn;
  own_.volume = wasOn ? 0 : 1;
  // The shared transform serves tunes started later; the two channels need their own call to
  // change what plays now.
  root.trans = own_;
  root.soundChannel01->setTransform(own_);
  root.soundChannel02->setTransform(own_);
  debugLog(volumeText(own_.volume));
}

void SoundOnOff::tearDown() {
  logTearDown("SoundOnOffリスナー解除");
  tap_.reset();
}

}  // namespace kavela
