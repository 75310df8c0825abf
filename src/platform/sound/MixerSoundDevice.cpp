#include "platform/sound/MixerSoundDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <atomic>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <type_traits>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/DebugLog.h"
#include "platform/sound/AudioLibraryLog.h"
#include "platform/MainQueue.h"
#include "platform/sound/SoundLength.h"

namespace kavela {

namespace {
constexpr int kChannels = 24;
constexpr int kRate = 44100;
MixerSoundDevice* openDevice = nullptr;
std::atomic<unsigned> finishedGeneration[kChannels];

// SDL_mixer, loaded when the audio opens rather than with the game: it brings some forty
// libraries of its own (codecs, synthesisers, sound servers), which would cost every start
// tens of milliseconds before its first frame.
struct Mixer {
  decltype(&Mix_OpenAudio) openAudio;
  decltype(&Mix_CloseAudio) closeAudio;
  decltype(&Mix_AllocateChannels) allocateChannels;
  decltype(&Mix_ChannelFinished) channelFinished;
  decltype(&Mix_LoadWAV_RW) loadWavRw;
  decltype(&Mix_FreeChunk) freeChunk;
  decltype(&Mix_PlayChannelTimed) playChannelTimed;
  decltype(&Mix_HaltChannel) haltChannel;
  decltype(&Mix_Volume) volume;
  decltype(&Mix_Pause) pause;
  decltype(&Mix_Resume) resume;

  Mix_Chunk* load(const std::string& path) const { return loadWavRw(SDL_RWFromFile(path.c_str(), "rb"), 1); }
};

// The library's functions, or nullptr (with the reason logged) where it cannot be loaded.
const Mixer* mixer() {
  static const Mixer* loaded = []() -> const Mixer* {
    void* lib = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
      debugLog(std::string("no SDL_mixer: ") + dlerror());
      return nullptr;
    }
    static Mixer m;
    bool found = true;
    auto take = [&](auto& fn, const char* name) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
      found = found && fn;
    };
    take(m.openAudio, "Mix_OpenAudio");
    take(m.closeAudio, "Mix_CloseAudio");
    take(m.allocateChannels, "Mix_AllocateChannels");
    take(m.channelFinished, "Mix_ChannelFinished");
    take(m.loadWavRw, "Mix_LoadWAV_RW");
    take(m.freeChunk, "Mix_FreeChunk");
    take(m.playChannelTimed, "Mix_PlayChannelTimed");
    take(m.haltChannel, "Mix_HaltChannel");
    take(m.volume, "Mix_Volume");
    take(m.pause, "Mix_Pause");
    take(m.resume, "Mix_Resume");
    if (!found) debugLog("SDL_mixer lacks a function the game plays with");
    return found ? &m : nullptr;
  }();
  return loaded;
}
const Mixer* mix = nullptr;  // set while a device is open
}  // namespace

class MixerSoundDevice::Channel : public SoundChannel {
 public:
  Channel(std::string asset, int index, const SoundTransform& t) : asset_(std::move(asset)), index_(index), t_(t) {
    apply();
  }
  void stop() override {
    if (!playing_) return;
    playing_ = false;
    mix->haltChannel(index_);
  }
  void setTransform(const SoundTransform& t) override {
    t_ = t;
    if (playing_) apply();
  }
  SoundTransform transform() const override { return t_; }
  bool playing() const override { return playing_; }
  const std::string& asset() const override { return asset_; }
  void end() {
    if (!playing_) return;
    playing_ = false;
    onSoundComplete.emit();
  }
  int index() const { return index_; }

 private:
  void apply() { mix->volume(index_, static_cast<int>(std::lround(std::clamp(t_.volume, 0.0, 1.0) * MIX_MAX_VOLUME))); }
  std::string asset_;
  int index_;
  SoundTransform t_;
  bool playing_ = true;
};

std::unique_ptr<MixerSoundDevice> MixerSoundDevice::open(std::string dir) {
  if (!(mix = mixer())) return nullptr;
  routeAudioLibraryMessages();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  if (mix->openAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
    debugLog(std::string("no audio device: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  mix->allocateChannels(kChannels);
  return std::unique_ptr<MixerSoundDevice>(new MixerSoundDevice(std::move(dir)));
}

MixerSoundDevice::MixerSoundDevice(std::string dir)
    : dir_(std::move(dir)), channels_(kChannels), generation_(kChannels, 0) {
  openDevice = this;
  mix->channelFinished(&MixerSoundDevice::finished);
}

void MixerSoundDevice::startDecoding() {
  if (decoder_.joinable()) return;
  decoder_ = std::thread([this] {
#ifdef __linux__
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);  // the frames go first
#endif
    decodeAll();
  });
}

MixerSoundDevice::~MixerSoundDevice() {
  stopDecoding_ = true;
  if (decoder_.joinable()) decoder_.join();
  mix->channelFinished(nullptr);
  openDevice = nullptr;
  mix->haltChannel(-1);
  for (auto& [name, c] : chunks_) mix->freeChunk(c);
  mix->closeAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Audio thread: hand the end to the main thread with the generation of the playback, so a
// late callback of an earlier playback on the same mixer channel is ignored.
void MixerSoundDevice::finished(int index) {
  if (index < 0 || index >= kChannels) return;
  unsigned gen = finishedGeneration[index].load();
  MainQueue::instance().post([index, gen] {
    if (openDevice) openDevice->ended(index, gen);
  });
}

void MixerSoundDevice::ended(int index, unsigned gen) {
  if (gen != generation_[index]) return;
  if (auto ch = channels_[index]) {
    channels_[index].reset();
    ch->end();
  }
}

// Decoding a tune takes a tenth of a second or more, so every sound of the folder is decoded
// on a worker thread once the game has shown itself; playing one that is not ready yet waits
// for it (or decodes it here if the worker has not come to it).
void MixerSoundDevice::decodeAll() {
  std::error_code ec;
  std::vector<std::string> assets;
  for (auto& entry : std::filesystem::directory_iterator(dir_, ec))
    if (entry.path().extension() == ".ogg") assets.push_back(entry.path().stem().string());
  // Short sounds first: a tap wants them soonest.
  std::sort(assets.begin(), assets.end(), [](const std::string& a, const std::string& b) {
    return (a.rfind("Music", 0) == 0) < (b.rfind("Music", 0) == 0);
  });
  for (const std::string& asset : assets) {
    if (stopDecoding_) return;
    {
      std::lock_guard lock(chunksMutex_);
      if (chunks_.count(asset)) continue;
      decoding_ = asset;
    }
    Mix_Chunk* c = mix->load(dir_ + "/" + asset + ".ogg");
    {
      std::lock_guard lock(chunksMutex_);
      chunks_[asset] = c;
      decoding_.clear();
    }
    decoded_.notify_all();
  }
}

Mix_Chunk* MixerSoundDevice::chunk(const std::string& asset) {
  std::unique_lock lock(chunksMutex_);
  decoded_.wait(lock, [&] { return decoding_ != asset; });
  auto it = chunks_.find(asset);
  if (it != chunks_.end()) return it->second;
  std::string path = dir_ + "/" + asset + ".ogg";
  Mix_Chunk* c = mix->load(path);
  if (!c) debugLog("sound " + path + " cannot be loaded: " + SDL_GetError());
  chunks_[asset] = c;
  return c;
}

double MixerSoundDevice::lengthMs(const std::string& asset) {
  auto it = lengths_.find(asset);
  if (it != lengths_.end()) return it->second;
  double ms = oggLengthMs(dir_ + "/" + asset + ".ogg");
  lengths_[asset] = ms;
  return ms;
}

std::shared_ptr<SoundChannel> MixerSoundDevice::play(const std::string& asset, double startMs, int playThroughs,
                                                    const SoundTransform& t) {
  Mix_Chunk* c = chunk(asset);
  int index = c ? mix->playChannelTimed(-1, c, std::max(playThroughs, 1) - 1, -1) : -1;
  if (index < 0 || index >= kChannels) {
    debugLog("sound " + asset + " could not start");
    auto idle = std::make_shared<IdleChannel>();
    remember({asset, startMs, playThroughs, t.volume, idle});
    return idle;
  }
  if (paused_) mix->pause(index);
  // A new playback on this mixer channel: older end callbacks no longer count.
  finishedGeneration[index].store(++generation_[index]);
  auto ch = std::make_shared<Channel>(asset, index, t);
  channels_[index] = ch;
  remember({asset, startMs, playThroughs, t.volume, ch});
  return ch;
}

void MixerSoundDevice::setPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (paused) mix->pause(-1);
  else mix->resume(-1);
}

}  // namespace kavela
