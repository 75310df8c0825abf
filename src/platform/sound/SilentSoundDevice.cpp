/*
 * Plays nothing, but gives each playback a channel whose timer runs for the sound's length and
 * then emits onSoundComplete. play gets the length from lengthMs, which reads a file once and
 * caches the result, so a value put in by setLength wins over the file. The channel then goes into
 * a list shared by all devices of this kind and into the play record.
 */
#include "platform/sound/SilentSoundDevice.h"

#include "platform/DebugLog.h"
#include "platform/Timer.h"
#include "platform/sound/SoundLength.h"

namespace kavela {

namespace {
class SilentChannel : public SoundChannel, public std::enable_shared_from_this<SilentChannel> {
 public:
  SilentChannel(std::string asset, double durationMs, const SoundTransform& t)
      : asset_(std::move(asset)), transform_(t), timer_(durationMs > 0 ? durationMs : 1, 1) {}

  void begin() {
    // The timer belongs to the channel, so a strong pointer in its callback would keep the channel
    // alive forever. shared_from_this needs an owning shared_ptr, hence a begin apart from the
    // constructor.
    std::weak_ptr<SilentChannel> weak = shared_from_this();
    ended_ = timer_.onComplete.connect([weak] {
      if (auto self = weak.lock()) {
        // Cleared before the signal, so a listener that asks playing() gets false.
        self->playing_ = false;
        self->onSoundComplete.emit();
      }
    });
    timer_.start();
  }
  void stop() override {
    playing_ = false;
    timer_.stop();
  }
  void setTransform(const SoundTransform& t) override { transform_ = t; }
  SoundTransform transform() const override { return transform_; }
  bool playing() const override { return playing_; }
  const std::string& asset() const override { return asset_; }

 private:
  std::string asset_;
  SoundTransform transform_;
  Timer timer_;
  Connection ended_;
  bool playing_ = true;
};

// Playing channels stay alive until they end, even when the game forgets them.
std::vector<std::shared_ptr<SoundChannel>>& liveChannels() {
  static std::vector<std::shared_ptr<SoundChannel>> live;
  return live;
}
}  // namespace

double SilentSoundDevice::lengthMs(const std::string& asset) {
  auto it = lengths_.find(asset);
  if (it != lengths_.end()) return it->second;
  double ms = oggLengthMs(dir_ + "/" + asset + ".ogg");
  if (ms <= 0) {
    debugLog("sound " + asset + " not found in " + dir_ + "; it lasts one second");
    ms = 1000;
  }
  // The one-second fallback is cached too, so a missing file is logged once.
  lengths_[asset] = ms;
  return ms;
}

std::shared_ptr<SoundChannel> SilentSoundDevice::play(const std::string& asset, double startMs, int playThroughs,
                                                     const SoundTransform& t) {
  double one = lengthMs(asset);
  // With a 2000 ms sound, three play-throughs and a start at 500, this gives 5500. Zero
  // play-throughs count as one.
  double total = one * std::max(playThroughs, 1) - std::min(startMs, one);
  auto channel = std::make_shared<SilentChannel>(asset, total, t);
  channel->begin();
  auto& live = liveChannels();
  // Ended channels are dropped only here, at the next play.
  std::erase_if(live, [](auto& c) { return !c->playing(); });
  live.push_back(channel);
  remember({asset, startMs, playThroughs, t.volume, channel});
  return channel;
}

}  // namespace kavela
