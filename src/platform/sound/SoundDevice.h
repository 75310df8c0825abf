#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Facility.h"
#include "platform/Signal.h"

namespace kavela {

// The volume with which a sound is started or that is applied to a playing channel.
struct SoundTransform {
  double volume = 1;
  bool operator==(const SoundTransform&) const = default;
};

// The player's levels of the tunes and of the short sounds, 0 to 1, over every transform: a
// channel sounds at its transform's volume times the level of its kind.
enum class SoundKind { Music, Effects };
// The tunes are the assets named "Music..."; every other sound is an effect.
SoundKind soundKindOf(const std::string& asset);
struct SoundLevels {
  double music = 1, effects = 1;
  double of(SoundKind kind) const { return kind == SoundKind::Music ? music : effects; }
  bool operator==(const SoundLevels&) const = default;
};
// The levels of the run (one for every device).
const SoundLevels& soundLevels();

// One playback of a sound. Its end of playback is reported once, on the main thread; a
// channel that is stopped reports nothing.
class SoundChannel {
 public:
  virtual ~SoundChannel() = default;
  virtual void stop() = 0;
  virtual void setTransform(const SoundTransform& t) = 0;
  virtual SoundTransform transform() const = 0;
  virtual bool playing() const = 0;
  virtual const std::string& asset() const = 0;
  // The volume it is heard at: its transform's, times the level of its kind.
  virtual double outputVolume() const { return transform().volume * soundLevels().of(soundKindOf(asset())); }
  Signal<> onSoundComplete;
};

// What a sound device was asked to play (kept by every device, read by tests).
struct PlayRecord {
  std::string asset;
  double startMs;
  int playThroughs;
  double volume;
  std::weak_ptr<SoundChannel> channel;
};

// Plays the game's sound assets.
class SoundDevice : public Facility<SoundDevice> {
 public:
  virtual ~SoundDevice() = default;
  // Plays `asset` from `startMs`, `playThroughs` times in a row, at the transform's volume.
  virtual std::shared_ptr<SoundChannel> play(const std::string& asset, double startMs, int playThroughs,
                                             const SoundTransform& t) = 0;
  // The length of one play-through in milliseconds (0 when unknown).
  // Holds every channel where it is (and any started meanwhile) while the window is away,
  // and lets them go on when it is back.
  virtual void setPaused(bool paused) {}
  virtual double lengthMs(const std::string& asset) = 0;

  // New levels of the tunes and the short sounds, heard at once on the playing channels.
  void setLevels(const SoundLevels& levels);
  // The playing channels take the levels of the run (after they changed).
  virtual void applyLevels() {}

  // The device of the run: SoundDevice::current(); the one who opens the run sets it (nullptr: none).
  static constexpr const char* kNotOpen = "no sound device";
  static void setCurrent(SoundDevice* device);

  std::vector<PlayRecord> played;

 protected:
  // Keeps what was played, the latest few thousand, so a long run does not grow without end.
  void remember(PlayRecord record) {
    if (played.size() >= 4096) played.erase(played.begin(), played.begin() + 2048);
    played.push_back(std::move(record));
  }
};

// A channel that never played (the root's idle channels at start).
class IdleChannel : public SoundChannel {
 public:
  void stop() override {}
  void setTransform(const SoundTransform& t) override { t_ = t; }
  SoundTransform transform() const override { return t_; }
  bool playing() const override { return false; }
  const std::string& asset() const override { static const std::string none; return none; }

 private:
  SoundTransform t_;
};

// A sound asset of the art library, as the game holds it: play it to get a channel.
class Sound {
 public:
  explicit Sound(std::string asset) : asset_(std::move(asset)) {}
  std::shared_ptr<SoundChannel> play(double startMs = 0, int playThroughs = 1, const SoundTransform& t = {}) const {
    return SoundDevice::current().play(asset_, startMs, playThroughs, t);
  }
  const std::string& asset() const { return asset_; }
  double lengthMs() const { return SoundDevice::current().lengthMs(asset_); }

 private:
  std::string asset_;
};

// Where the rendered sound files are.
std::string soundDir();

}  // namespace kavela
