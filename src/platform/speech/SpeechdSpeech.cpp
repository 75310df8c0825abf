#include "platform/speech/SpeechdSpeech.h"

#include <libspeechd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/DebugLog.h"
#include "platform/MainQueue.h"
#include "platform/RunTimeLibrary.h"

namespace kavela {

namespace {
// The worker's debug lines are written on the main thread, between ticks.
void logFromWorker(std::string line) {
  MainQueue::current().post([line = std::move(line)] { debugLog(line); });
}

// The few calls of libspeechd the game makes, or nullptr where the library is missing.
struct Speechd {
  decltype(&spd_open2) open;
  decltype(&spd_close) close;
  decltype(&spd_say) say;
  decltype(&spd_cancel) cancel;
  decltype(&spd_set_language) setLanguage;
};

const Speechd* speechd() {
  static const Speechd* loaded = []() -> const Speechd* {
    RunTimeLibrary lib("libspeechd.so.2");
    if (!lib.opened()) {
      logFromWorker("no speech service: " + lib.error());
      return nullptr;
    }
    static Speechd s;
    auto take = [&](auto& fn, const char* name) { lib.take(fn, name); };
    take(s.open, "spd_open2");
    take(s.close, "spd_close");
    take(s.say, "spd_say");
    take(s.cancel, "spd_cancel");
    take(s.setLanguage, "spd_set_language");
    if (!lib.hasAll()) {
      logFromWorker("no speech service: libspeechd lacks a call the game makes");
      return nullptr;
    }
    return &s;
  }();
  return loaded;
}
}  // namespace

struct SpeechdSpeech::Worker {
  struct Order {
    bool silence = false;
    std::string line;
  };

  std::string language;
  std::atomic<SpeechStatus> status{SpeechStatus::Opening};
  std::mutex mutex;
  std::condition_variable wake, ended;
  std::optional<Order> next;
  std::string nextLanguage;  // the voice's language from now on, before the next line
  bool ending = false, done = false;

  void giveLanguage(std::string language) {
    {
      std::lock_guard lock(mutex);
      nextLanguage = std::move(language);
    }
    wake.notify_one();
  }

  void give(Order order) {
    {
      std::lock_guard lock(mutex);
      next = std::move(order);
    }
    wake.notify_one();
  }

  // Connects (speech-dispatcher starts itself when it is installed but not running), then hands
  // each order to it until the game ends.
  void run() {
    const Speechd* spd = speechd();
    SPDConnection* connection = nullptr;
    if (spd) {
      char* error = nullptr;
      connection = spd->open("kavela", "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
      if (!connection) logFromWorker(std::string("no speech service: ") + (error ? error : "it cannot be reached"));
      free(error);
    }
    if (connection) spd->setLanguage(connection, language.c_str());
    status = connection ? SpeechStatus::Ready : SpeechStatus::Missing;
    if (connection) logFromWorker("speech service ready");
    for (;;) {
      std::unique_lock lock(mutex);
      wake.wait(lock, [&] { return ending || next || !nextLanguage.empty(); });
      if (ending) break;
      std::string language = std::exchange(nextLanguage, {});
      std::optional<Order> given = std::exchange(next, std::nullopt);
      lock.unlock();
      if (!connection) continue;
      if (!language.empty()) spd->setLanguage(connection, language.c_str());
      if (!given) continue;
      Order order = std::move(*given);
      // A line of priority "text" stops the one being spoken by itself.
      if (order.silence) spd->cancel(connection);
      else if (spd->say(connection, SPD_TEXT, order.line.c_str()) < 0) logFromWorker("speech service refused a line");
    }
    if (connection) spd->close(connection);
    std::lock_guard lock(mutex);
    done = true;
    ended.notify_all();
  }
};

SpeechdSpeech::SpeechdSpeech(std::string language) : language_(std::move(language)) {}

void SpeechdSpeech::prepare() {
  if (worker_) return;
  worker_ = std::make_shared<Worker>();
  worker_->language = language_;
  std::thread([worker = worker_] { worker->run(); }).detach();
}

SpeechdSpeech::~SpeechdSpeech() {
  if (!worker_) return;
  std::unique_lock lock(worker_->mutex);
  worker_->ending = true;
  worker_->wake.notify_one();
  worker_->ended.wait_for(lock, std::chrono::seconds(1), [this] { return worker_->done; });
}

SpeechStatus SpeechdSpeech::status() const { return worker_ ? worker_->status.load() : SpeechStatus::Opening; }

void SpeechdSpeech::say(const std::string& line) {
  prepare();
  worker_->give({false, line});
}

// Before the worker starts, the language is only noted; after, the worker sets it before the
// next line it hands over.
void SpeechdSpeech::setLanguage(const std::string& language) {
  language_ = language;
  if (worker_) worker_->giveLanguage(language);
}

void SpeechdSpeech::silence() {
  if (worker_) worker_->give({true, {}});
}

}  // namespace kavela
