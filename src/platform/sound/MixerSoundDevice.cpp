#include "platform/sound/MixerSoundDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/DebugLog.h"
#include "platform/sound/AudioLibraryLog.h"
#include "platform/MainQueue.h"
#include "platform/RunTimeLibrary.h"
#include "platform/sound/SoundLength.h"
#include "platform/sound/TuneCopy.h"

namespace kavela {

namespace {
MixerSoundDevice* openDevice = nullptr;

// What every mixer channel plays: a loop of silence, overwritten by its slot's cursor (the
// channel's effect), so a tune needs no more memory than one mixing buffer.
int16_t silenceSamples[2048 * 2];
Mix_Chunk silence{0, reinterpret_cast<Uint8*>(silenceSamples), sizeof silenceSamples, MIX_MAX_VOLUME};

// SDL_mixer, loaded when the audio opens rather than with the game: it brings some forty
// libraries of its own (codecs, synthesisers, sound servers), which would cost every start
// tens of milliseconds before its first frame.
struct Mixer {
  decltype(&Mix_OpenAudioDevice) openAudioDevice;
  decltype(&Mix_CloseAudio) closeAudio;
  decltype(&Mix_AllocateChannels) allocateChannels;
  decltype(&Mix_PlayChannelTimed) playChannelTimed;
  decltype(&Mix_HaltChannel) haltChannel;
  decltype(&Mix_Volume) volume;
  decltype(&Mix_RegisterEffect) registerEffect;
};

// The library's functions, or nullptr (with the reason logged) where it cannot be loaded.
const Mixer* mixer() {
  static const Mixer* loaded = []() -> const Mixer* {
    RunTimeLibrary lib("libSDL2_mixer-2.0.so.0");
    if (!lib.opened()) {
      debugLog("no SDL_mixer: " + lib.error());
      return nullptr;
    }
    static Mixer m;
    auto take = [&](auto& fn, const char* name) { lib.take(fn, name); };
    take(m.openAudioDevice, "Mix_OpenAudioDevice");
    take(m.closeAudio, "Mix_CloseAudio");
    take(m.allocateChannels, "Mix_AllocateChannels");
    take(m.playChannelTimed, "Mix_PlayChannelTimed");
    take(m.haltChannel, "Mix_HaltChannel");
    take(m.volume, "Mix_Volume");
    take(m.registerEffect, "Mix_RegisterEffect");
    if (!lib.hasAll()) debugLog("SDL_mixer lacks a function the game plays with");
    return lib.hasAll() ? &m : nullptr;
  }();
  return loaded;
}
const Mixer* mix = nullptr;  // set while a device is open

// The transform's volume times the player's level of the sound's kind.
int mixerVolume(const SoundTransform& t, const std::string& asset) {
  double level = soundLevels().of(soundKindOf(asset));
  return static_cast<int>(std::lround(std::clamp(t.volume, 0.0, 1.0) * level * MIX_MAX_VOLUME));
}
}  // namespace

// One mixer channel. The main thread sets it up before the channel plays and clears it after
// the channel is halted (SDL_mixer holds the audio lock for both), so the audio thread reads
// it without a lock of its own.
struct MixerSoundDevice::Slot {
  std::unique_ptr<PcmCursor> cursor;  // nullptr: the channel is free
  Channel* channel = nullptr;         // the playback heard here, while it plays
  unsigned generation = 0;
  bool drainPosted = false;
  long startFrame = 0;  // a tune's: the frame its cursor started from, at frame startedAt of the output's stream
  long startedAt = 0;

  // Audio thread: the next frames of the cursor; once it has played out, the main thread is
  // told to free the mixer channel.
  static void fill(int index, void* stream, int bytes, void* self) {
    auto& slot = *static_cast<Slot*>(self);
    if (slot.cursor->fill(static_cast<int16_t*>(stream), bytes / 4) || slot.drainPosted) return;
    slot.drainPosted = true;
    unsigned generation = slot.generation;
    MainQueue::current().post([index, generation] {
      if (openDevice) openDevice->drained(index, generation);
    });
  }
};

class MixerSoundDevice::Channel : public SoundChannel {
 public:
  Channel(MixerSoundDevice& owner, std::string asset, double startMs, int playThroughs, double lengthMs,
          const SoundTransform& t)
      : clock(startMs, lengthMs * playThroughs, MixerSoundDevice::nowMs()),
        startMs(startMs),
        playThroughs(playThroughs),
        owner_(&owner),
        asset_(std::move(asset)),
        t_(t) {}
  void stop() override {
    if (!playing_) return;
    playing_ = false;
    if (openDevice == owner_) owner_->stopped(*this);
  }
  void setTransform(const SoundTransform& t) override {
    t_ = t;
    if (playing_ && openDevice == owner_) owner_->place(*this);
  }
  SoundTransform transform() const override { return t_; }
  bool playing() const override { return playing_; }
  const std::string& asset() const override { return asset_; }
  // What its mixer channel plays it at; nothing while it is in none (silent, away, played out).
  double outputVolume() const override {
    return slot >= 0 && openDevice == owner_ ? owner_->slotVolume(slot) / double(MIX_MAX_VOLUME) : 0;
  }
  void end() {
    if (!playing_) return;
    playing_ = false;
    onSoundComplete.emit();
  }

  PlaybackClock clock;
  double startMs;
  int playThroughs;
  int slot = -1;          // the mixer channel it is heard on, or -1
  bool heardOut = false;  // its mixer channel has played it to the end

 private:
  MixerSoundDevice* owner_;
  std::string asset_;
  SoundTransform t_;
  bool playing_ = true;
};

std::unique_ptr<MixerSoundDevice> MixerSoundDevice::open(std::string dir) {
  if (!(mix = mixer())) return nullptr;
  routeAudioLibraryMessages();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  std::unique_ptr<MixerSoundDevice> device(new MixerSoundDevice(std::move(dir)));
  if (!device->openAudio()) {
    device.reset();
    return nullptr;
  }
  device->silentSince_ = nowMs();
  device->setAlarm();
  return device;
}

MixerSoundDevice::MixerSoundDevice(std::string dir)
    : dir_(std::move(dir)),
      slots_(std::make_unique<std::array<Slot, kMixerChannels + kTuneSlots>>()),
      alarm_([] {
        if (openDevice) openDevice->wake();
      }) {
  openDevice = this;
}

MixerSoundDevice::~MixerSoundDevice() {
  stopDecoding_ = true;
  if (decoder_.joinable()) decoder_.join();
  alarm_.cancel();
  closeTunes();
  closeAudio();
  awaitClosing();
  if (openDevice == this) openDevice = nullptr;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double MixerSoundDevice::nowMs() {
  return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
}

bool MixerSoundDevice::openAudio() {
  if (audioOpen_) return true;
  double now = nowMs();
  if (failedAtMs_ >= 0 && now - failedAtMs_ < 5000) return false;
  awaitClosing();
  // The game's own format, whatever the device's: SDL converts, so the cursors need not.
  if (mix->openAudioDevice(kSoundRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    if (failedAtMs_ < 0) debugLog(std::string("no audio device: ") + SDL_GetError());
    failedAtMs_ = now;
    return false;
  }
  mix->allocateChannels(kMixerChannels);
  audioOpen_ = true;
  return true;
}

void MixerSoundDevice::closeAudio() {
  if (!audioOpen_) return;
  for (int i = 0; i < kMixerChannels; ++i)
    if ((*slots_)[i].cursor) haltSlot(i);
  for (auto& channel : live_)
    if (channel->slot < kMixerChannels) channel->slot = -1;
  if (closing_[0].joinable()) closing_[0].join();
  closing_[0] = std::thread(mix->closeAudio);
  audioOpen_ = false;
}

void MixerSoundDevice::awaitClosing() {
  for (std::thread& closing : closing_)
    if (closing.joinable()) closing.join();
}

bool MixerSoundDevice::openTunes() {
  if (tunes_) return true;
  if (tunesRefused_) return false;
  awaitClosing();
  framesMixed_ = 0;
  // Through PulseAudio, a stream of their own that can take back what it queued; SDL's own
  // second device elsewhere.
  const char* driver = SDL_GetCurrentAudioDriver();
  if (tuneOpener_) tunes_ = tuneOpener_(*this);
  else if (!pulseRefused_ && driver && std::string_view(driver) == "pulseaudio")
    pulseRefused_ = !(tunes_ = openPulseTunes(*this));
  if (!tunes_) tunesRefused_ = !(tunes_ = openSdlTunes(*this));
  return tunes_ != nullptr;
}

void MixerSoundDevice::closeTunes() {
  if (!tunes_) return;
  tunes_->lock();
  for (int i = kMixerChannels; i < kMixerChannels + kTuneSlots; ++i) {
    Slot& slot = (*slots_)[i];
    slot = Slot{nullptr, nullptr, slot.generation, false};
  }
  tunes_->unlock();
  for (auto& channel : live_)
    if (channel->slot >= kMixerChannels) channel->slot = -1;
  if (closing_[1].joinable()) closing_[1].join();
  closing_[1] = std::thread([tunes = std::move(tunes_)]() mutable { tunes.reset(); });
}

// The tunes' output's thread: each tune's next frames at its volume, added as SDL_mixer adds
// its channels.
void MixerSoundDevice::mixTunes(int16_t* out, int frames) {
  constexpr int kPiece = 8192;
  const int samples = frames * 2;
  std::fill_n(out, samples, int16_t{0});
  static int16_t own[kPiece * 2];
  for (int t = 0; t < kTuneSlots; ++t) {
    const int index = kMixerChannels + t;
    Slot& slot = (*slots_)[index];
    if (!slot.cursor) continue;
    for (int done = 0; done < samples; done += kPiece * 2) {
      const int n = std::min(samples - done, kPiece * 2);
      Slot::fill(index, own, n * 2, &slot);
      const int volume = tuneVolumes_[t];
      for (int i = 0; i < n; ++i)
        out[done + i] = static_cast<int16_t>(std::clamp(out[done + i] + own[i] * volume / MIX_MAX_VOLUME, -32768, 32767));
    }
  }
  framesMixed_ += frames;
}

// Each tune goes back to the frame it played when the output's stream was at `frame` (one
// started after it starts there), and its end is looked for anew.
void MixerSoundDevice::heardFrom(long frame) {
  for (int index = kMixerChannels; index < kMixerChannels + kTuneSlots; ++index) {
    Slot& slot = (*slots_)[index];
    if (!slot.cursor) continue;
    slot.startFrame += std::max(0L, frame - slot.startedAt);
    slot.startedAt = frame;
    slot.cursor->seek(slot.startFrame);
    slot.drainPosted = false;
    ++slot.generation;
  }
  framesMixed_ = frame;
}

bool MixerSoundDevice::startSlot(int index, int volume) {
  if (index < kMixerChannels) {
    mix->registerEffect(index, &Slot::fill, nullptr, &(*slots_)[index]);
    mix->volume(index, volume);
    return mix->playChannelTimed(index, &silence, -1, -1) == index;
  }
  tuneVolumes_[index - kMixerChannels] = volume;  // under the device's lock: see place()
  return true;
}

void MixerSoundDevice::setSlotVolume(int index, int volume) {
  if (index < kMixerChannels) {
    mix->volume(index, volume);
    return;
  }
  if (tuneVolumes_[index - kMixerChannels] == volume) return;
  tunes_->lock();
  tuneVolumes_[index - kMixerChannels] = volume;
  tunes_->remix();
  tunes_->unlock();
}

int MixerSoundDevice::slotVolume(int index) const {
  return index < kMixerChannels ? mix->volume(index, -1) : tuneVolumes_[index - kMixerChannels];
}

// The slot plays nothing from now on (its channel's effect, or the tunes' mixing, lets it go).
void MixerSoundDevice::haltSlot(int index) {
  Slot& slot = (*slots_)[index];
  if (index < kMixerChannels) {
    mix->haltChannel(index);
    slot = Slot{nullptr, nullptr, slot.generation, false};
    return;
  }
  tunes_->lock();
  slot = Slot{nullptr, nullptr, slot.generation, false};
  if (!silent(true)) tunes_->remix();  // the others heard on at once without it
  tunes_->unlock();
}

bool MixerSoundDevice::silent(bool tunes) const {
  auto first = slots_->begin() + (tunes ? kMixerChannels : 0);
  auto last = tunes ? slots_->end() : slots_->begin() + kMixerChannels;
  return std::none_of(first, last, [](const Slot& s) { return s.cursor != nullptr; });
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

// Decoding the short sounds takes some milliseconds, so they are decoded on a worker thread
// once the game has shown itself; playing one that is not ready yet waits for it (or decodes
// it here if the worker has not come to it). Tunes are never decoded whole.
void MixerSoundDevice::decodeAll() {
  std::error_code ec;
  std::vector<std::string> assets, tunes;
  for (auto& entry : std::filesystem::directory_iterator(dir_, ec))
    if (entry.path().extension() == ".ogg") assets.push_back(entry.path().stem().string());
  for (const std::string& asset : assets) {
    if (stopDecoding_) return;
    std::string path = dir_ + "/" + asset + ".ogg";
    if (oggLengthMs(path) > kStreamAboveMs) {
      tunes.push_back(asset);
      continue;
    }
    {
      std::lock_guard lock(soundsMutex_);
      if (sounds_.count(asset)) continue;
      decoding_ = asset;
    }
    auto sound = decodeSound(path);
    {
      std::lock_guard lock(soundsMutex_);
      sounds_[asset] = std::move(sound);
      decoding_.clear();
    }
    decodedOne_.notify_all();
  }
  copyTunes(tunes);
}

// Each tune without a fitting copy is decoded once into one; the next playback reads it.
void MixerSoundDevice::copyTunes(const std::vector<std::string>& tunes) {
  if (copies_.empty()) return;
  for (const std::string& tune : tunes) {
    if (stopDecoding_) return;
    std::string ogg = dir_ + "/" + tune + ".ogg";
    if (!tuneCopyFits(ogg, copyOf(tune)) && !writeTuneCopy(ogg, copyOf(tune), stopDecoding_) && !stopDecoding_)
      debugLog("no decoded copy of " + tune + " in " + copies_);
  }
}

std::shared_ptr<const DecodedSound> MixerSoundDevice::decoded(const std::string& asset) {
  std::unique_lock lock(soundsMutex_);
  decodedOne_.wait(lock, [&] { return decoding_ != asset; });
  auto it = sounds_.find(asset);
  if (it != sounds_.end()) return it->second;
  std::string path = dir_ + "/" + asset + ".ogg";
  auto sound = decodeSound(path);
  if (!sound) debugLog("sound " + path + " cannot be loaded");
  sounds_[asset] = sound;
  return sound;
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
  double one = lengthMs(asset);
  if (one <= 0 || (!streamed(asset) && !decoded(asset))) {
    debugLog("sound " + asset + " could not start");
    auto idle = std::make_shared<IdleChannel>();
    remember({asset, startMs, playThroughs, t.volume, idle});
    return idle;
  }
  auto channel = std::make_shared<Channel>(*this, asset, std::clamp(startMs, 0.0, one), std::max(playThroughs, 1),
                                           one, t);
  if (paused_) channel->clock.hold(nowMs());
  live_.push_back(channel);
  place(*channel);
  setAlarm();
  remember({asset, startMs, playThroughs, t.volume, channel});
  return channel;
}

std::unique_ptr<PcmCursor> MixerSoundDevice::cursorFor(const Channel& channel, long from) {
  if (streamed(channel.asset())) {
    std::string ogg = dir_ + "/" + channel.asset() + ".ogg";
    if (!copies_.empty())
      if (auto copy = playTuneCopy(ogg, copyOf(channel.asset()), from, channel.playThroughs)) return copy;
    return streamTune(ogg, from, channel.playThroughs);
  }
  auto sound = decoded(channel.asset());
  return sound ? playDecoded(std::move(sound), from, channel.playThroughs) : nullptr;
}

void MixerSoundDevice::place(Channel& channel) {
  bool heard = !paused_ && channel.playing() && !channel.heardOut && mixerVolume(channel.transform(), channel.asset()) > 0;
  if (!heard) {
    leaveMixer(channel);
    return;
  }
  const int volume = mixerVolume(channel.transform(), channel.asset());
  if (channel.slot >= 0) {
    setSlotVolume(channel.slot, volume);
    return;
  }
  // A tune goes to the mixer's channels where the driver opens no second device (SDL's dummy).
  const bool tune = streamed(channel.asset()) && openTunes();
  if (!tune && !openAudio()) return;  // it plays on unheard, by its clock
  auto& slots = *slots_;
  auto first = slots.begin() + (tune ? kMixerChannels : 0), last = tune ? slots.end() : slots.begin() + kMixerChannels;
  auto free = std::find_if(first, last, [](const Slot& s) { return !s.cursor; });
  if (free == last) return;
  const long from = framesOfMs(channel.clock.positionMs(nowMs()));
  std::unique_ptr<PcmCursor> cursor = cursorFor(channel, from);
  if (!cursor) {
    channel.heardOut = true;
    return;
  }
  int index = static_cast<int>(free - slots.begin());
  if (tune) tunes_->lock();  // the tunes' thread sees the slot whole
  free->cursor = std::move(cursor);
  free->channel = &channel;
  free->drainPosted = false;
  free->startFrame = from;
  free->startedAt = framesMixed_;
  ++free->generation;
  bool started = startSlot(index, volume);
  if (tune && started) tunes_->remix();  // heard now, not after what is queued
  if (tune) tunes_->unlock();
  if (!started) {
    debugLog("sound " + channel.asset() + " could not start");
    *free = Slot{nullptr, nullptr, free->generation, false};
    return;
  }
  channel.slot = index;
}

void MixerSoundDevice::leaveMixer(Channel& channel) {
  if (channel.slot < 0) return;
  const bool tune = channel.slot >= kMixerChannels;
  haltSlot(channel.slot);
  channel.slot = -1;
  afterHalt(tune);
}

// The tunes' device closes as soon as no tune is heard (what it has mixed ahead goes with it);
// the mixer's after its grace of silence.
void MixerSoundDevice::afterHalt(bool tune) {
  if (tune && silent(true)) closeTunes();
  if (!tune && silent(false)) silentSince_ = nowMs();
}

void MixerSoundDevice::stopped(Channel& channel) {
  leaveMixer(channel);
  std::erase_if(live_, [&](const auto& c) { return c.get() == &channel; });
  setAlarm();
}

void MixerSoundDevice::drained(int index, unsigned generation) {
  Slot& slot = (*slots_)[index];
  if (!slot.cursor || slot.generation != generation) return;
  if (slot.channel && index >= kMixerChannels && tunes_->rewritable()) {
    // Its end is mixed but still queued, most of a second ahead: the slot goes when its clock ends.
    slot.channel->heardOut = true;
    return;
  }
  if (Channel* channel = slot.channel) {
    channel->heardOut = true;
    leaveMixer(*channel);
  } else {
    haltSlot(index);
    afterHalt(index >= kMixerChannels);
  }
  setAlarm();
}

// A playback whose clock has run out ends now, heard or not. One still heard keeps its mixer
// channel until it has played out (the device is a little behind the clock), but for a tune on
// an output that takes back its queue.
void MixerSoundDevice::wake() {
  double now = nowMs();
  std::vector<std::shared_ptr<Channel>> due;
  for (auto& channel : live_)
    if (channel->clock.ended(now)) due.push_back(channel);
  std::erase_if(live_, [now](const auto& c) { return c->clock.ended(now); });
  for (auto& channel : due) {
    const int index = std::exchange(channel->slot, -1);
    if (index < 0) continue;
    (*slots_)[index].channel = nullptr;  // its slot is let go once it has played out
    if (index < kMixerChannels || !tunes_->rewritable()) continue;
    haltSlot(index);  // a queue taken back on each change is heard on time: its end is now
    afterHalt(true);
  }
  for (auto& channel : due) channel->end();
  if (audioOpen_ && silent(false) && now - silentSince_ >= graceMs_) closeAudio();
  setAlarm();
}

void MixerSoundDevice::setAlarm() {
  double next = std::numeric_limits<double>::infinity();
  for (auto& channel : live_) next = std::min(next, channel->clock.endsAtMs());
  if (audioOpen_ && silent(false)) next = std::min(next, silentSince_ + graceMs_);
  if (std::isinf(next)) {
    alarm_.cancel();
    return;
  }
  alarm_.setFor(Clock::time_point(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(next))));
}

// New levels: each playback is heard at its own, or leaves the mixer while silent.
void MixerSoundDevice::applyLevels() {
  for (auto& channel : live_) place(*channel);
  setAlarm();
}

// Away, every playback holds where it stands and the device closes; back, they go on.
void MixerSoundDevice::setPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  double now = nowMs();
  for (auto& channel : live_) {
    if (paused) channel->clock.hold(now);
    else channel->clock.release(now);
    place(*channel);
  }
  setAlarm();
}

}  // namespace kavela
