/*
 * Plays the mix of the tunes through a PulseAudio stream, with libpulse loaded at run time.
 * Opening connects a context and then a stream, sleeping until each is ready. After that, mixed
 * frames reach the server along one path, entered from the loop's thread when the server wants
 * more, or from a caller that changed the tunes and wants the queue mixed again. Both hold the
 * loop's lock, which keeps the stream, the write index and the source's position in step.
 */
#include <pulse/pulseaudio.h>

#include <algorithm>

#include "platform/DebugLog.h"
#include "platform/RunTimeLibrary.h"
#include "platform/sound/PcmCursor.h"
#include "platform/sound/TuneOutput.h"

namespace kavela {

namespace {

// What the stream keeps queued (a little over a second) and how much it asks for at a time
// (half a second): the server holds the rest of the queue in its sink, about 50 ms.
constexpr int64_t kBytesPerSecond = int64_t{kSoundRate} * 4;
// At 44100 frames a second of 4 bytes each, 185220 bytes stay queued and 88200 are asked for at a
// time.
constexpr uint32_t kQueued = kBytesPerSecond * 105 / 100, kAskedFor = kBytesPerSecond / 2;

// libpulse, loaded when the tunes are first heard (SDL loads it the same way for its own driver).
struct Pulse {
  // decltype takes each type from the header without using the function itself, so these fields do
  // not make the program link against libpulse.
  decltype(&pa_threaded_mainloop_new) loopNew;
  decltype(&pa_threaded_mainloop_free) loopFree;
  decltype(&pa_threaded_mainloop_start) loopStart;
  decltype(&pa_threaded_mainloop_stop) loopStop;
  decltype(&pa_threaded_mainloop_lock) lock;
  decltype(&pa_threaded_mainloop_unlock) unlock;
  decltype(&pa_threaded_mainloop_wait) wait;
  decltype(&pa_threaded_mainloop_signal) signal;
  decltype(&pa_threaded_mainloop_get_api) api;
  decltype(&pa_context_new) contextNew;
  decltype(&pa_context_unref) contextUnref;
  decltype(&pa_context_connect) connect;
  decltype(&pa_context_disconnect) disconnect;
  decltype(&pa_context_get_state) contextState;
  decltype(&pa_context_set_state_callback) onContextState;
  decltype(&pa_stream_new) streamNew;
  decltype(&pa_stream_unref) streamUnref;
  decltype(&pa_stream_connect_playback) connectPlayback;
  decltype(&pa_stream_disconnect) streamDisconnect;
  decltype(&pa_stream_get_state) streamState;
  decltype(&pa_stream_set_state_callback) onStreamState;
  decltype(&pa_stream_set_write_callback) onWrite;
  decltype(&pa_stream_begin_write) beginWrite;
  decltype(&pa_stream_cancel_write) cancelWrite;
  decltype(&pa_stream_write) write;
  decltype(&pa_stream_update_timing_info) updateTiming;
  decltype(&pa_stream_get_timing_info) timing;
  decltype(&pa_operation_get_state) operationState;
  decltype(&pa_operation_unref) operationUnref;
};

// The static initializer runs once, so a failed load is remembered too: later calls return nullptr
// without trying again.
const Pulse* pulse() {
  static const Pulse* loaded = []() -> const Pulse* {
    RunTimeLibrary lib("libpulse.so.0");
    if (!lib.opened()) return nullptr;
    static Pulse p;
    auto take = [&](auto& fn, const char* name) { lib.take(fn, name); };
    take(p.loopNew, "pa_threaded_mainloop_new");
    take(p.loopFree, "pa_threaded_mainloop_free");
    take(p.loopStart, "pa_threaded_mainloop_start");
    take(p.loopStop, "pa_threaded_mainloop_stop");
    take(p.lock, "pa_threaded_mainloop_lock");
    take(p.unlock, "pa_threaded_mainloop_unlock");
    take(p.wait, "pa_threaded_mainloop_wait");
    take(p.signal, "pa_threaded_mainloop_signal");
    take(p.api, "pa_threaded_mainloop_get_api");
    take(p.contextNew, "pa_context_new");
    take(p.contextUnref, "pa_context_unref");
    take(p.connect, "pa_context_connect");
    take(p.disconnect, "pa_context_disconnect");
    take(p.contextState, "pa_context_get_state");
    take(p.onContextState, "pa_context_set_state_callback");
    take(p.streamNew, "pa_stream_new");
    take(p.streamUnref, "pa_stream_unref");
    take(p.connectPlayback, "pa_stream_connect_playback");
    take(p.streamDisconnect, "pa_stream_disconnect");
    take(p.streamState, "pa_stream_get_state");
    take(p.onStreamState, "pa_stream_set_state_callback");
    take(p.onWrite, "pa_stream_set_write_callback");
    take(p.beginWrite, "pa_stream_begin_write");
    take(p.cancelWrite, "pa_stream_cancel_write");
    take(p.write, "pa_stream_write");
    take(p.updateTiming, "pa_stream_update_timing_info");
    take(p.timing, "pa_stream_get_timing_info");
    take(p.operationState, "pa_operation_get_state");
    take(p.operationUnref, "pa_operation_unref");
    if (!lib.hasAll()) debugLog("libpulse lacks a function the tunes play with");
    return lib.hasAll() ? &p : nullptr;
  }();
  return loaded;
}

// The tunes' stream. Its thread asks for half a second of the mix when the queue is down to
// half; a change is heard at once because the queue is written again from the frame the sink
// plays now (the server takes back what its sink had mixed ahead).
class PulseTuneOutput : public TuneOutput {
 public:
  PulseTuneOutput(const Pulse& pa, Source& source) : pa_(pa), source_(source) {}

  // Also cleans up after an open() that failed halfway, since each pointer stays null until its
  // object is made.
  ~PulseTuneOutput() override {
    if (!loop_) return;
    pa_.lock(loop_);
    if (stream_) {
      pa_.streamDisconnect(stream_);  // what it had queued goes with it
      pa_.streamUnref(stream_);
    }
    if (context_) {
      pa_.disconnect(context_);
      pa_.contextUnref(context_);
    }
    // loopStop waits for the loop's thread to finish, and that thread may need the lock to get
    // there, so the lock is let go first.
    pa_.unlock(loop_);
    pa_.loopStop(loop_);
    pa_.loopFree(loop_);
  }

  bool open() {
    if (!(loop_ = pa_.loopNew())) return false;
    if (!(context_ = pa_.contextNew(pa_.api(loop_), "kavela"))) return false;
    // Set before connecting, so that no state change goes by without waking openStream(). The
    // loop's thread starts last, which is why nothing here needs the lock yet.
    pa_.onContextState(context_, &PulseTuneOutput::wakeWaiter, this);
    if (pa_.connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 || pa_.loopStart(loop_) < 0) return false;
    pa_.lock(loop_);
    bool ready = openStream();
    pa_.unlock(loop_);
    return ready;
  }

  void lock() override { pa_.lock(loop_); }
  void unlock() override { pa_.unlock(loop_); }
  bool rewritable() const override { return true; }

  void remix() override {
    if (pa_.streamState(stream_) != PA_STREAM_READY) return;
    // wait() lets go of the lock while it sleeps, so a write callback may run and move written_
    // meanwhile. That is why written_ is read only after the answer has come.
    pa_operation* asked = pa_.updateTiming(stream_, &PulseTuneOutput::timingCame, this);
    if (!asked) return;
    while (pa_.operationState(asked) == PA_OPERATION_RUNNING) pa_.wait(loop_);
    pa_.operationUnref(asked);
    const pa_timing_info* timing = pa_.timing(stream_);
    // Without a trustworthy read index the frame heard now cannot be placed, so the queue stays as
    // it was mixed.
    if (!timing || timing->read_index_corrupt) return;
    // The frame heard now: the sink has read up to read_index and plays sink_usec behind it.
    int64_t inSink = static_cast<int64_t>(timing->sink_usec) * kBytesPerSecond / 1000000;
    // With read_index 200000, sink_usec 50000 and written_ 352800, inSink is 8820 and heard is
    // 191180, which is frame 47795; the 161620 bytes after it are mixed again. The clamp covers a
    // sink delay longer than what was read so far, and the rounding keeps to whole frames.
    int64_t heard = std::clamp<int64_t>(timing->read_index - inSink, 0, written_) / 4 * 4;
    source_.heardFrom(static_cast<long>(heard / 4));
    writeMix(static_cast<size_t>(written_ - heard), heard, PA_SEEK_ABSOLUTE);
  }

 private:
  bool openStream() {
    // A wake-up may come from another signal, so the state is read again each time. A failed or
    // closed context ends the loop, which would otherwise sleep on.
    while (pa_.contextState(context_) != PA_CONTEXT_READY) {
      if (!PA_CONTEXT_IS_GOOD(pa_.contextState(context_))) return false;
      pa_.wait(loop_);
    }
    const pa_sample_spec format{PA_SAMPLE_S16NE, kSoundRate, 2};
    if (!(stream_ = pa_.streamNew(context_, "Music", &format, nullptr))) return false;
    pa_.onStreamState(stream_, &PulseTuneOutput::streamChanged, this);
    pa_.onWrite(stream_, &PulseTuneOutput::asked, this);
    pa_buffer_attr attr{static_cast<uint32_t>(-1), kQueued, static_cast<uint32_t>(-1), kAskedFor, static_cast<uint32_t>(-1)};
    if (pa_.connectPlayback(stream_, nullptr, &attr, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0) return false;
    while (pa_.streamState(stream_) != PA_STREAM_READY) {
      if (!PA_STREAM_IS_GOOD(pa_.streamState(stream_))) return false;
      pa_.wait(loop_);
    }
    return true;
  }

  // `bytes` of the mix written from `offset` (as `seek` places it), in the pieces the library lends.
  void writeMix(size_t bytes, int64_t offset, pa_seek_mode_t seek) {
    while (bytes >= 4) {
      void* data = nullptr;
      size_t n = bytes;
      // The library may lend less than was asked for, hence the loop, or more, hence the min
      // below. Memory lent but not written has to be handed back with cancelWrite.
      if (pa_.beginWrite(stream_, &data, &n) < 0 || !data) return;
      n = std::min(n, bytes) / 4 * 4;
      if (n == 0) {
        pa_.cancelWrite(stream_);
        return;
      }
      source_.mixTunes(static_cast<int16_t*>(data), static_cast<int>(n / 4));
      if (pa_.write(stream_, data, n, nullptr, offset, seek) < 0) return;
      // Follows the server's write index: an absolute piece of n bytes at offset puts it at offset
      // + n, even if that is lower than before. Later pieces are relative with offset 0, so they
      // join on directly.
      written_ = (seek == PA_SEEK_ABSOLUTE ? offset : written_ + offset) + static_cast<int64_t>(n);
      offset = 0;
      seek = PA_SEEK_RELATIVE;
      bytes -= n;
    }
  }

  static void wakeWaiter(pa_context*, void* self) {
    auto& out = *static_cast<PulseTuneOutput*>(self);
    out.pa_.signal(out.loop_, 0);
  }
  static void streamChanged(pa_stream*, void* self) {
    auto& out = *static_cast<PulseTuneOutput*>(self);
    out.pa_.signal(out.loop_, 0);
  }
  static void timingCame(pa_stream*, int, void* self) {
    auto& out = *static_cast<PulseTuneOutput*>(self);
    out.pa_.signal(out.loop_, 0);
  }
  // Runs on the loop's thread, where libpulse already holds the lock, so it must not wait on the
  // loop.
  static void asked(pa_stream*, size_t bytes, void* self) {
    static_cast<PulseTuneOutput*>(self)->writeMix(bytes, 0, PA_SEEK_RELATIVE);
  }

  const Pulse& pa_;
  // Not owned; it has to outlive this output, whose thread calls it until loopStop.
  Source& source_;
  pa_threaded_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
  int64_t written_ = 0;  // bytes of the stream written so far, its write index
};

}  // namespace

std::unique_ptr<TuneOutput> openPulseTunes(TuneOutput::Source& source) {
  const Pulse* pa = pulse();
  if (!pa) return nullptr;
  auto out = std::make_unique<PulseTuneOutput>(*pa, source);
  if (!out->open()) {
    debugLog("no PulseAudio stream for the tunes");
    return nullptr;
  }
  return out;
}

}  // namespace kavela
