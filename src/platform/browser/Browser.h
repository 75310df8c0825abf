#pragma once
#include <filesystem>
#include <optional>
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
// It opens http(s) addresses, file: addresses of files inside the game's own data folder
// (the heroine's page that comes with the game), and the file: address of the one folder it
// is allowed (the photos' folder); every other address is refused with a debug line.
class SystemBrowser : public Browser {
 public:
  explicit SystemBrowser(std::string program = "xdg-open", std::filesystem::path ownData = {})
      : program_(std::move(program)), ownData_(std::move(ownData)) {}
  void open(const std::string& address) override;
  void allowFolder(std::filesystem::path folder) { folder_ = std::move(folder); }

 private:
  void launch(std::string address);
  // The address to hand on for a file: address inside the game's data, after every link
  // is followed; nothing for one outside it.
  std::optional<std::string> ownFile(const std::string& address) const;
  std::string program_;
  std::filesystem::path ownData_;
  std::filesystem::path folder_;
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
