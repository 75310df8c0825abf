#pragma once
#include <string>
#include <vector>

#include "platform/speech/SpeechService.h"

namespace kavela {

// The tests' voice: keeps every line it was given, in order.
class RecordingSpeech : public SpeechService {
 public:
  SpeechStatus status() const override { return status_; }
  void say(const std::string& line) override { said.push_back(line); }
  void silence() override { ++silenced; }
  void setLanguage(const std::string& language) override { languages.push_back(language); }
  void setStatus(SpeechStatus status) { status_ = status; }

  std::vector<std::string> said;
  int silenced = 0;
  std::vector<std::string> languages;  // each change of the voice's language

 private:
  SpeechStatus status_ = SpeechStatus::Ready;
};

}  // namespace kavela
