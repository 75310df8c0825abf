/*
 * Lowers a channel's volume a step per stage tick, then stops it and raises root.finishFadeOut.
 * cancel() leaves early without raising that flag; both ends set finished_ and drop the tick
 * connection.
 */
#include "app/FadeOut.h"

#include "app/Main.h"
#include "platform/DebugLog.h"

namespace kavela {

FadeOut::FadeOut(std::shared_ptr<SoundChannel> channel) : channel_(std::move(channel)), own_{1} { name = "fadeOut"; }

void FadeOut::addedToStage() { tick_ = onTick.connect([this] { tick(); }); }

void FadeOut::cancel() {
  if (finished_) return;
  Main& root = Main::current();
  channel_->setTransform(root.trans);
  finished_ = true;
  tick_.reset();
}

void FadeOut::tick() {
  Main& root = Main::current();
  // With i_ starting at 1, ticks 1 to 7 take off 140/180, from 1 to about 0.22; ticks 8 and 9
  // leave about 0.08.
  if (i_ < 8) {
    own_.volume -= double(i_ * i_) / 180;
  } else if (i_ < 10) {
    own_.volume -= 0.07;
  } else {
    channel_->stop();
    // A tune started while this fade ran is the music now: it is still playing.
    if (root.soundChannel01 == channel_) root.musicPlaying = false;
    own_.volume = 1;
    debugLog("BGM STOP");
    debugLog(std::to_string(own_.volume));
    root.finishFadeOut = true;
    finished_ = true;
    tick_.reset();
    return;
  }
  channel_->setTransform(own_);
  ++i_;
  debugLog(std::to_string(own_.volume));
}

}  // namespace kavela
