#pragma once
#include <filesystem>
#include <string>

namespace kavela {

// Values the game leaves to whoever runs it, read from settings.json in the data folder.
struct Settings {
  // Ad-unit identifiers: "ca-app-pub-" + 16-digit publisher number + "/" + 10-digit unit.
  std::string bannerAdUnit = "ca-app-pub-3940256099942544/6300978111";
  std::string homeAdUnit = "ca-app-pub-3940256099942544/2934735716";
  // The maker's web page about the heroine: an http(s) address of a page "kavela_zoze.html";
  // empty for the page that comes with the game (the host fills in its file: address).
  std::string heroinePage;
};

// A missing file gives the defaults silently; a broken file, or a member of the wrong type
// or form, gives the defaults for what it spoils and a debug line. Only a regular file of
// at most four mebibytes is read, so a FIFO or a device in its place cannot hang the start.
Settings loadSettings(const std::filesystem::path& dataFolder);
// The settings that the text of a settings.json gives.
Settings parseSettings(const std::string& text);

bool isAdUnit(const std::string& text);
bool isHeroinePage(const std::string& address);

}  // namespace kavela
