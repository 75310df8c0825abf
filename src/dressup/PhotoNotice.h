#pragma once
#include <filesystem>
#include <string>

namespace kavela {

// What the window tells the player after a photo: where it went, with the way to open that
// folder (a tap on the notice, or its key), or that it could not be written.
void tellPhotoSaved(const std::filesystem::path& folder);
void tellPhotoNotSaved(const std::filesystem::path& folder);

// The folder as the player knows it: under the home folder without it ("Pictures/Kavela").
std::string folderAsShown(const std::filesystem::path& folder);

}  // namespace kavela
