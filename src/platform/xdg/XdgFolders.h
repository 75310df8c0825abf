#pragma once
#include <filesystem>
#include <string>

namespace kavela {

// The player's folders, after the XDG base directories. A non-empty `override` (from the
// command line) wins over what the environment says.

// The folder of the save record and settings: $XDG_DATA_HOME/kavela, else
// ~/.local/share/kavela.
std::filesystem::path dataFolder(const std::string& override = "");

// The user's pictures folder, as GLib reads it from the XDG user directories
// (user-dirs.dirs), else ~/Pictures.
std::filesystem::path picturesFolder();

// Where photos go: the game's folder "Kavela" inside the pictures folder.
std::filesystem::path photoFolder(const std::string& override = "");

// The home folder: $HOME, else the password database's entry.
std::filesystem::path homeFolder();

}  // namespace kavela
