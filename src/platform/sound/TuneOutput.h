#pragma once
#include <cstdint>
#include <memory>

namespace kavela {

// Where the tunes are heard: an output stream of their mix, which asks for it on a thread of
// its own, a large piece at a time (a still screen's music wakes it a few times a second).
// Closing it (destroying it) drops what it had queued.
class TuneOutput {
 public:
  // What the output asks of the tunes.
  class Source {
   public:
    virtual ~Source() = default;
    // The next frames of the mix (44.1 kHz stereo): on the output's thread, under its lock.
    virtual void mixTunes(int16_t* stereo, int frames) = 0;
    // Under the lock: the mix goes on from this frame of the output's stream (counted from the
    // first frame it asked for), the one heard now; every tune goes back to where it stood then.
    virtual void heardFrom(long frame) = 0;
  };
  virtual ~TuneOutput() = default;
  // Held while the tunes change, so a mix sees them whole.
  virtual void lock() = 0;
  virtual void unlock() = 0;
  // Whether remix() is heard at once; otherwise what was queued is heard first.
  virtual bool rewritable() const { return false; }
  // Under the lock, after the tunes changed: what is queued and not yet heard is mixed again from
  // the frame heard now (see Source::heardFrom), so a start, a stop or a new volume is heard at once.
  virtual void remix() {}
};

// SDL's own audio device (any driver that opens a second device), mixing kFrames at a time.
std::unique_ptr<TuneOutput> openSdlTunes(TuneOutput::Source& source);
// A PulseAudio stream of its own (where SDL plays through PulseAudio): about a second queued,
// rewritten on each change; nullptr where PulseAudio's library or server does not answer.
std::unique_ptr<TuneOutput> openPulseTunes(TuneOutput::Source& source);

}  // namespace kavela
