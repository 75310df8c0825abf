#pragma once
#include <string>

namespace kavela {

// Whether the desktop's speech service can be heard: not reached yet (or being reached),
// there, or missing.
enum class SpeechStatus { Opening, Ready, Missing };

// The desktop's voice. A line is handed over and spoken while the game plays on: nothing here
// waits. A new line cuts off the one being spoken.
class SpeechService {
 public:
  virtual ~SpeechService() = default;
  virtual SpeechStatus status() const = 0;
  // Starts reaching the service, when self-voicing is turned on (the game does not start a
  // speech service for players who never use one). Saying a line does it too.
  virtual void prepare() {}
  virtual void say(const std::string& line) = 0;
  // Stops the line being spoken, if any.
  virtual void silence() = 0;
  // The lines from now on are in another language ("ja" or "en"): the voice follows.
  virtual void setLanguage(const std::string& language) {}
};

// No voice at all: headless runs, and machines without a speech service.
class NoSpeech : public SpeechService {
 public:
  SpeechStatus status() const override { return SpeechStatus::Missing; }
  void say(const std::string&) override {}
  void silence() override {}
};

}  // namespace kavela
