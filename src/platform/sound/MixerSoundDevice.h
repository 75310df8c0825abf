#pragma once
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <memory>
#include <vector>

#include "platform/sound/SoundDevice.h"

struct Mix_Chunk;

namespace kavela {

// Plays the sounds through SDL2_mixer. End-of-playback callbacks arrive on the audio thread
// and are handed to the main thread.
class MixerSoundDevice : public SoundDevice {
 public:
  // Opens the audio device; returns nullptr when there is none.
  static std::unique_ptr<MixerSoundDevice> open(std::string dir = soundDir());
  ~MixerSoundDevice() override;

  std::shared_ptr<SoundChannel> play(const std::string& asset, double startMs, int playThroughs,
                                     const SoundTransform& t) override;
  double lengthMs(const std::string& asset) override;
  void setPaused(bool paused) override;
  // Decodes every sound of the folder on a worker of low priority, short sounds first, so a
  // tap finds its sound ready; until then (and for one the worker has not reached) playing a
  // sound decodes it on the spot.
  void startDecoding();

  class Channel;

 private:
  bool paused_ = false;
  explicit MixerSoundDevice(std::string dir);
  Mix_Chunk* chunk(const std::string& asset);
  static void finished(int index);
  void ended(int index, unsigned generation);
  void decodeAll();

  std::string dir_;
  std::map<std::string, Mix_Chunk*> chunks_;  // decoded sounds, kept for the run
  std::mutex chunksMutex_;
  std::condition_variable decoded_;
  std::string decoding_;  // the sound the worker is decoding now
  std::thread decoder_;
  std::atomic<bool> stopDecoding_{false};
  std::map<std::string, double> lengths_;
  std::vector<std::shared_ptr<Channel>> channels_;  // by mixer channel
  std::vector<unsigned> generation_;
};

}  // namespace kavela
