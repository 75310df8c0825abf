#pragma once
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/sound/PcmCursor.h"
#include "platform/sound/PlaybackClock.h"
#include "platform/sound/SoundAlarm.h"
#include "platform/sound/SoundDevice.h"
#include "platform/sound/TuneOutput.h"

namespace kavela {

// Plays the sounds through SDL2_mixer. Each playback keeps its own clock: its end of playback
// comes from that clock, on the main thread, whether or not it is heard. Short sounds are
// decoded once and mixed in small buffers, so a tap is heard at once; tunes are read from their
// files (or their decoded copies) as they play, on an output of their own that mixes them ahead
// in large pieces (a still screen with its music wakes its thread a few times a second, not
// forty) and, through PulseAudio, mixes its queue again on each change so it is heard at once. Each
// device is open only while something of its own is heard: muted, silent or away, it closes
// (after a short grace), and what plays on by the clock is picked up where it stands when it
// is heard again.
class MixerSoundDevice : public SoundDevice, private TuneOutput::Source {
 public:
  // Opens the audio device; returns nullptr when there is none.
  static std::unique_ptr<MixerSoundDevice> open(std::string dir = soundDir());
  ~MixerSoundDevice() override;

  std::shared_ptr<SoundChannel> play(const std::string& asset, double startMs, int playThroughs,
                                     const SoundTransform& t) override;
  double lengthMs(const std::string& asset) override;
  void setPaused(bool paused) override;
  void applyLevels() override;
  // Decodes the short sounds of the folder on a worker of low priority, so a tap finds its
  // sound ready; until then (and for one the worker has not reached) playing a sound decodes
  // it on the spot.
  void startDecoding();
  // The folder where the tunes' decoded copies are kept between runs (see TuneCopy): the
  // worker makes the missing ones after the short sounds, and a tune with its copy plays from
  // it. Set before startDecoding; none set, the tunes are decoded as they play.
  void keepTuneCopies(std::string folder) { copies_ = std::move(folder); }
  // Whether an audio device is open now (each closes while nothing of its own is heard).
  bool audioOpen() const { return audioOpen_ || tunes_; }
  // How long the device stays open in silence before it closes (tests shorten it).
  void setGraceMs(double ms) { graceMs_ = ms; }
  // Tests hear the tunes through an output of their own.
  using TuneOpener = std::function<std::unique_ptr<TuneOutput>(TuneOutput::Source&)>;
  void openTunesWith(TuneOpener opener) { tuneOpener_ = std::move(opener); }

  class Channel;
  struct Slot;  // one mixer channel: what it plays, filled on the audio thread

 private:
  using Clock = std::chrono::steady_clock;
  explicit MixerSoundDevice(std::string dir);
  static double nowMs();
  bool openAudio();
  void closeAudio();
  // The tunes' output, with its large buffers; it asks for their mix on a thread of its own.
  bool openTunes();
  void closeTunes();
  // SDL's PulseAudio driver takes up to its next request to close a device (seconds, on an idle
  // sound server), so a device is closed on a thread of its own; the next opening waits for it.
  void awaitClosing();
  void mixTunes(int16_t* stereo, int frames) override;
  void heardFrom(long frame) override;
  // A slot of either device by its index (the tunes' come after the mixer's channels): what it
  // plays starts, changes its volume or halts.
  bool startSlot(int index, int volume);
  void setSlotVolume(int index, int volume);
  int slotVolume(int index) const;
  void haltSlot(int index);
  bool silent(bool tunes) const;
  void afterHalt(bool tune);
  // Puts a playing channel into the mixer or takes it out, as whether it is heard says.
  void place(Channel& channel);
  void leaveMixer(Channel& channel);
  void stopped(Channel& channel);
  // Ends what is due, closes a device left silent, and sets the alarm for what comes next.
  void wake();
  void drained(int index, unsigned generation);
  void setAlarm();
  std::unique_ptr<PcmCursor> cursorFor(const Channel& channel, long from);
  std::shared_ptr<const DecodedSound> decoded(const std::string& asset);
  bool streamed(const std::string& asset) { return lengthMs(asset) > kStreamAboveMs; }
  void decodeAll();
  void copyTunes(const std::vector<std::string>& tunes);
  std::string copyOf(const std::string& asset) const { return copies_ + "/" + asset + ".pcm"; }

  static constexpr double kStreamAboveMs = 5000;  // longer sounds are read as they play

  std::string dir_;
  std::string copies_;
  bool paused_ = false;
  bool audioOpen_ = false;
  std::unique_ptr<TuneOutput> tunes_;  // while a tune is heard
  TuneOpener tuneOpener_;
  bool tunesRefused_ = false;  // the driver opens one device only: the tunes share the mixer's
  bool pulseRefused_ = false;  // no PulseAudio stream of their own: the tunes take SDL's device
  long framesMixed_ = 0;  // frames of the tunes' output's stream mixed so far (under its lock)
  double failedAtMs_ = -1;  // the last opening that failed (tried again after a while)
  double silentSince_ = 0;
  double graceMs_ = 2000;  // silence kept open before the device closes
  std::map<std::string, std::shared_ptr<const DecodedSound>> sounds_;  // short sounds, kept for the run
  std::mutex soundsMutex_;
  std::condition_variable decodedOne_;
  std::string decoding_;  // the sound the worker is decoding now
  std::thread decoder_;
  std::thread closing_[2];  // the mixer's and the tunes' device, closing
  std::atomic<bool> stopDecoding_{false};
  std::map<std::string, double> lengths_;
  std::vector<std::shared_ptr<Channel>> live_;  // playing, heard or not
  static constexpr int kMixerChannels = 24, kTuneSlots = 4;
  std::unique_ptr<std::array<Slot, kMixerChannels + kTuneSlots>> slots_;
  std::array<int, kTuneSlots> tuneVolumes_{};  // under the tunes' output's lock
  SoundAlarm alarm_;
};

}  // namespace kavela
