#include "platform/sound/MixerSoundDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/DebugLog.h"
#include "platform/MainQueue.h"
#include "platform/sound/SoundLength.h"

namespace kavela {

namespace {
constexpr int kChannels = 24;
constexpr int kRate = 44100;
MixerSoundDevice* openDevice = nullptr;
std::atomic<unsigned> finishedGeneration[kChannels];
}  // namespace

class MixerSoundDevice::Channel : public SoundChannel {
 public:
  Channel(std::string asset, int index, const SoundTransform& t) : asset_(std::move(asset)), index_(index), t_(t) {
    apply();
  }
  void stop() override {
    if (!playing_) return;
    playing_ = false;
    Mix_HaltChannel(index_);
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
  void apply() { Mix_Volume(index_, static_cast<int>(std::lround(std::clamp(t_.volume, 0.0, 1.0) * MIX_MAX_VOLUME))); }
  std::string asset_;
  int index_;
  SoundTransform t_;
  bool playing_ = true;
};

std::unique_ptr<MixerSoundDevice> MixerSoundDevice::open(std::string dir) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
    debugLog(std::string("no audio device: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<MixerSoundDevice>(new MixerSoundDevice(std::move(dir)));
}

MixerSoundDevice::MixerSoundDevice(std::string dir)
    : dir_(std::move(dir)), channels_(kChannels), generation_(kChannels, 0) {
  openDevice = this;
  Mix_ChannelFinished(&MixerSoundDevice::finished);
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
  Mix_ChannelFinished(nullptr);
  openDevice = nullptr;
  Mix_HaltChannel(-1);
  for (auto& [name, c] : chunks_) Mix_FreeChunk(c);
  Mix_CloseAudio();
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
    Mix_Chunk* c = Mix_LoadWAV((dir_ + "/" + asset + ".ogg").c_str());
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
  Mix_Chunk* c = Mix_LoadWAV(path.c_str());
  if (!c) debugLog("sound " + path + " cannot be loaded: " + Mix_GetError());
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
  int index = c ? Mix_PlayChannel(-1, c, std::max(playThroughs, 1) - 1) : -1;
  if (index < 0 || index >= kChannels) {
    debugLog("sound " + asset + " could not start");
    auto idle = std::make_shared<IdleChannel>();
    remember({asset, startMs, playThroughs, t.volume, idle});
    return idle;
  }
  if (paused_) Mix_Pause(index);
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
  if (paused) Mix_Pause(-1);
  else Mix_Resume(-1);
}

}  // namespace kavela
