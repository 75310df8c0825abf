/*
 * Checks that the size and fullscreen state of the window are kept as a member of settings.json,
 * the file that also holds the player's settings. Each test saves or writes the file in its own
 * folder and loads it back. Saving must therefore preserve what others wrote there, and loading
 * must yield a default WindowPlace for anything it cannot use.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/adapters/TestFolders.h"
#include "platform/settings/Settings.h"
#include "platform/settings/WindowPlace.h"

namespace kavela {
namespace {

TEST(WindowPlace, KeptBesideTheOtherSettings) {
  test::TempFolder temp;
  test::writeFile(temp / "settings.json", R"({"heroinePage": "https://maker.example/kavela_zoze.html", "x": [1]})");
  // A file without a window member is normal and gives the default place.
  EXPECT_EQ(loadWindowPlace(temp.path()), WindowPlace{});
  ASSERT_TRUE(saveWindowPlace(temp.path(), {700, 1100, true}));
  EXPECT_EQ(loadWindowPlace(temp.path()), (WindowPlace{700, 1100, true}));
  auto document = nlohmann::json::parse(test::readFile(temp / "settings.json"));
  EXPECT_EQ(document["heroinePage"], "https://maker.example/kavela_zoze.html");
  // Even a member that the settings tests never mention must survive the save.
  EXPECT_EQ(document["x"], nlohmann::json::array({1}));
  // The settings still read as they did, without a complaint about the window.
  setDebugLogCapture(true);
  clearCapturedDebugLines();
  EXPECT_EQ(loadSettings(temp.path()).heroinePage, "https://maker.example/kavela_zoze.html");
  EXPECT_FALSE(test::logged("\"window\""));
}

TEST(WindowPlace, AMissingFolderAndFileAreMade) {
  test::TempFolder temp;
  // Neither level of the path exists yet, so saving has to make both.
  ASSERT_TRUE(saveWindowPlace(temp / "new" / "kavela", {600, 900, false}));
  EXPECT_EQ(loadWindowPlace(temp / "new" / "kavela"), (WindowPlace{600, 900, false}));
}

TEST(WindowPlace, ABrokenSettingsFileIsLeftAlone) {
  test::TempFolder temp;
  test::writeFile(temp / "settings.json", "{ not json");
  setDebugLogCapture(true);
  clearCapturedDebugLines();
  // Merging needs a file that parses. Saving refuses here, because writing anyway would wipe text
  // the player may still want to mend.
  EXPECT_FALSE(saveWindowPlace(temp.path(), {600, 900, false}));
  EXPECT_EQ(test::readFile(temp / "settings.json"), "{ not json");
  EXPECT_EQ(loadWindowPlace(temp.path()), WindowPlace{});
}

TEST(WindowPlace, ValuesOfTheWrongKindAreNotRemembered) {
  // A window that is no object, then a text for a number, a missing height, a negative, a huge and
  // a fractional size, and a text for a boolean. One bad member discards the whole place: a good
  // width of 600 is not kept beside a bad height.
  const char* files[] = {
      R"({"window": 5})",
      R"({"window": {"width": "600", "height": 900}})",
      R"({"window": {"width": 600}})",
      R"({"window": {"width": -600, "height": 900}})",
      R"({"window": {"width": 600, "height": 99999999}})",
      R"({"window": {"width": 600.5, "height": 900}})",
      R"({"window": {"fullscreen": "yes"}})",
  };
  for (const char* file : files) {
    test::TempFolder temp;
    test::writeFile(temp / "settings.json", file);
    EXPECT_EQ(loadWindowPlace(temp.path()), WindowPlace{}) << file;
  }
}

}  // namespace
}  // namespace kavela
