#pragma once
#include <string>
#include <vector>

namespace kavela {

// Opens a web address in the user's browser. Main thread only.
class Browser {
 public:
  virtual ~Browser() = default;
  virtual void open(const std::string& address) = 0;
};

// Starts `xdg-open ADDRESS` (found on PATH, no shell involved) and does not wait for it.
// Addresses that are not http(s) addresses are refused with a debug line.
class SystemBrowser : public Browser {
 public:
  explicit SystemBrowser(std::string program = "xdg-open") : program_(std::move(program)) {}
  void open(const std::string& address) override;

 private:
  std::string program_;
};

// Records the addresses asked for, for tests of the game.
class RecordingBrowser : public Browser {
 public:
  void open(const std::string& address) override { opened_.push_back(address); }
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace kavela
