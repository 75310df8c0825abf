/*
 * One switch decides whether lines reach the desktop's speech service. The last line spoken and
 * its time are remembered, so that a quick repeat can be dropped.
 */
#include "platform/speech/Voice.h"

#include "platform/DebugLog.h"
#include "platform/Services.h"
#include "platform/Stage.h"
#include "platform/speech/SpeechService.h"
#include "platform/text/ArtWords.h"

namespace kavela {

namespace {
// A line repeated within this many milliseconds is not said again.
constexpr double kSameNewsMs = 1500;

double now() {
  Stage* stage = Stage::ifOpen();
  return stage ? stage->nowMs() : 0;
}
}  // namespace

Voice& Voice::current() {
  static Voice voice;
  return voice;
}

std::string selfVoicingLine(bool on) {
  return on ? tr("よみあげ オン") : tr("よみあげ オフ");
}

void Voice::setOn(bool on) {
  if (on == on_) return;
  if (on) {
    Services::current().speech().prepare();
    on_ = true;
    say(selfVoicingLine(true));
  } else {
    // Said while on_ is still true, because say() drops what it gets once it is false.
    say(selfVoicingLine(false));
    on_ = false;
    last_.clear();
  }
  onChanged.emit(on_);
}

void Voice::say(const std::string& line) {
  if (!on_ || line.empty()) return;
  debugLog("speak: " + line);
  Services::current().speech().say(line);
  last_ = line;
  lastAt_ = now();
}

void Voice::sayOnce(const std::string& line) {
  if (line == last_ && now() - lastAt_ < kSameNewsMs) return;
  say(line);
}

}  // namespace kavela
