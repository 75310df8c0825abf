#include <SDL.h>

#include "platform/DebugLog.h"
#include "platform/sound/PcmCursor.h"
#include "platform/sound/TuneOutput.h"

namespace kavela {

namespace {

// The device mixes this many frames at a time (186 ms): a tune starts and stops a little late,
// which no player hears as a delay, and its audio thread wakes a few times a second.
constexpr int kTuneFrames = 8192;

class SdlTuneOutput : public TuneOutput {
 public:
  explicit SdlTuneOutput(SDL_AudioDeviceID id) : id_(id) {}
  ~SdlTuneOutput() override { SDL_CloseAudioDevice(id_); }
  void lock() override { SDL_LockAudioDevice(id_); }
  void unlock() override { SDL_UnlockAudioDevice(id_); }

  static void mix(void* source, uint8_t* stream, int bytes) {
    static_cast<Source*>(source)->mixTunes(reinterpret_cast<int16_t*>(stream), bytes / 4);
  }

 private:
  SDL_AudioDeviceID id_;
};

}  // namespace

std::unique_ptr<TuneOutput> openSdlTunes(TuneOutput::Source& source) {
  SDL_AudioSpec want{}, got{};
  want.freq = kSoundRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = kTuneFrames;
  want.callback = &SdlTuneOutput::mix;
  want.userdata = &source;
  SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);  // SDL converts to the device's format
  if (!id) {
    debugLog(std::string("no audio device of their own for the tunes: ") + SDL_GetError());
    return nullptr;
  }
  SDL_PauseAudioDevice(id, 0);
  return std::make_unique<SdlTuneOutput>(id);
}

}  // namespace kavela
