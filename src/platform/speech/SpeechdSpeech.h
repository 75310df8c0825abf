#pragma once
#include <memory>
#include <string>

#include "platform/speech/SpeechService.h"

namespace kavela {

// The desktop's speech service, speech-dispatcher, through libspeechd. The library is loaded
// when the voice is first prepared, so the game starts and plays where it is not installed. A
// worker thread, started then, owns the connection: it connects (which may start the service), hands each line over
// and waits for the service's answers, while the game's tick never waits. Lines that arrive
// while one is being handed over replace each other: only the newest is spoken. A service
// that stops answering never holds the game's exit for more than a second.
class SpeechdSpeech : public SpeechService {
 public:
  // `language`: "ja" or "en", the voice's language.
  explicit SpeechdSpeech(std::string language);
  ~SpeechdSpeech() override;
  SpeechdSpeech(const SpeechdSpeech&) = delete;
  SpeechdSpeech& operator=(const SpeechdSpeech&) = delete;

  SpeechStatus status() const override;
  void prepare() override;
  void say(const std::string& line) override;
  void silence() override;
  void setLanguage(const std::string& language) override;

  struct Worker;

 private:
  std::string language_;
  std::shared_ptr<Worker> worker_;  // shared with the thread, which may outlive a hung exit
};

}  // namespace kavela
