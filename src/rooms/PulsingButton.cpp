/*
 * Keeps each guide arrow's inner animation in step with the arrow's own timeline through two frame
 * rules set at construction.
 */
#include "rooms/PulsingButton.h"

#include "platform/Motion.h"

namespace kavela {

KAVELA_SYMBOL(NextButton1, "NextButton1");
KAVELA_SYMBOL(NextButton2, "NextButton2");
KAVELA_SYMBOL(BackButton1, "BackButton1");
// The guide's arrows pulse while the page waits: calm motion holds them still.
static const bool kCalmArrows =
    holdStillWhenCalm({"NextButton1", "NextButton2", "BackButton1", "AnimeNext1", "AnumeNext2", "AnimeBackButton1"});

void PulsingButton::pulse(Clip& inner) {
  // Both rules hold the inner clip by reference, so it must stay in place as long as the button
  // runs.
  addFrameRule(1, [&inner] { inner.play(); });
  // Rewinding on the last frame cuts a longer inner animation short there.
  addFrameRule(totalFrames(), [&inner] { inner.gotoAndPlay(1); });
}

NextButton1::NextButton1() : PulsingButton("NextButton1"), animeNext1(bind<Clip>("animeNext1")) { pulse(animeNext1); }

NextButton2::NextButton2() : PulsingButton("NextButton2"), animeNext2(bind<Clip>("animeNext2")) { pulse(animeNext2); }

BackButton1::BackButton1() : PulsingButton("BackButton1"), animeBackButton1(bind<Clip>("animeBackButton1")) {
  pulse(animeBackButton1);
}

}  // namespace kavela
