/*
 * Tests how the window's size, corner and display are kept as the "window" member of
 * settings.json, and how a remembered place is matched to the displays present now. The file tests
 * each write raw JSON or save a place in a temporary folder, then load it back; unusable values
 * must read as if nothing had been remembered. The last test needs no files: it hands windowSpot a
 * list of displays and checks which one it picks and whether the corner is kept.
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
  // The member "x" stands for anything the settings code does not know: a save has to carry it
  // over, not drop it.
  test::writeFile(temp / "settings.json", R"({"heroinePage": "https://maker.example/kavela_zoze.html", "x": [1]})");
  EXPECT_EQ(loadWindowPlace(temp.path()), WindowPlace{});
  ASSERT_TRUE(saveWindowPlace(temp.path(), {700, 1100, true}));
  EXPECT_EQ(loadWindowPlace(temp.path()), (WindowPlace{700, 1100, true}));
  auto document = nlohmann::json::parse(test::readFile(temp / "settings.json"));
  EXPECT_EQ(document["heroinePage"], "https://maker.example/kavela_zoze.html");
  EXPECT_EQ(document["x"], nlohmann::json::array({1}));
  // The settings still read as they did, without a complaint about the window.
  setDebugLogCapture(true);
  clearCapturedDebugLines();
  EXPECT_EQ(loadSettings(temp.path()).heroinePage, "https://maker.example/kavela_zoze.html");
  // The needle includes the quotation marks, so only a line that quotes the member's name counts
  // as a complaint.
  EXPECT_FALSE(test::logged("\"window\""));
}

TEST(WindowPlace, AMissingFolderAndFileAreMade) {
  test::TempFolder temp;
  ASSERT_TRUE(saveWindowPlace(temp / "new" / "kavela", {600, 900, false}));
  EXPECT_EQ(loadWindowPlace(temp / "new" / "kavela"), (WindowPlace{600, 900, false}));
}

TEST(WindowPlace, ABrokenSettingsFileIsLeftAlone) {
  test::TempFolder temp;
  test::writeFile(temp / "settings.json", "{ not json");
  setDebugLogCapture(true);
  clearCapturedDebugLines();
  // Saving into text that does not parse would mean throwing that text away, so the save must
  // report failure and leave every byte.
  EXPECT_FALSE(saveWindowPlace(temp.path(), {600, 900, false}));
  EXPECT_EQ(test::readFile(temp / "settings.json"), "{ not json");
  EXPECT_EQ(loadWindowPlace(temp.path()), WindowPlace{});
}

TEST(WindowPlace, ValuesOfTheWrongKindAreNotRemembered) {
  const char* files[] = {
      R"({"window": 5})",
      R"({"window": {"width": "600", "height": 900}})",
      R"({"window": {"width": 600}})",
      R"({"window": {"width": -600, "height": 900}})",
      R"({"window": {"width": 600, "height": 99999999}})",
      R"({"window": {"width": 600.5, "height": 900}})",
      R"({"window": {"fullscreen": "yes"}})",
  };
  // One bad or missing part discards the whole size: {"width": 600} alone gives the default place,
  // not a width of 600.
  for (const char* file : files) {
    test::TempFolder temp;
    test::writeFile(temp / "settings.json", file);
    EXPECT_EQ(loadWindowPlace(temp.path()), WindowPlace{}) << file;
  }
}

TEST(WindowPlace, ThePlaceAndDisplayAreKeptWithTheSize) {
  test::TempFolder temp;
  // A negative x is valid, as a display may lie to the left of the first one.
  WindowPlace place{700, 1100, false, true, -1500, 40, "DP-2"};
  ASSERT_TRUE(saveWindowPlace(temp.path(), place));
  EXPECT_EQ(loadWindowPlace(temp.path()), place);
  // Without a size the corner means nothing: it is not remembered.
  test::writeFile(temp / "settings.json", R"({"window": {"x": 10, "y": 20, "fullscreen": false}})");
  EXPECT_FALSE(loadWindowPlace(temp.path()).placed);
  // A bad or missing coordinate costs only the corner; the size beside it is still read.
  for (const char* file : {R"({"window": {"width": 600, "height": 900, "x": "10", "y": 20}})",
                           R"({"window": {"width": 600, "height": 900, "x": 10}})",
                           R"({"window": {"width": 600, "height": 900, "x": 10.5, "y": 20}})",
                           R"({"window": {"width": 600, "height": 900, "x": 99999999, "y": 20}})"}) {
    test::writeFile(temp / "settings.json", file);
    WindowPlace read = loadWindowPlace(temp.path());
    EXPECT_FALSE(read.placed) << file;
    EXPECT_EQ(read.width, 600) << file;
  }
}

// Two displays side by side, the second to the left of the first, as a desktop lays them out.
TEST(WindowPlace, APlaceOutsideEveryCurrentDisplayIsIgnored) {
  // The first display covers x from 0 to 1919 and y from 0 to 1079, the second x from -2560 to -1
  // and y from -200 to 1239.
  const std::vector<DisplayArea> displays = {{"eDP-1", 0, 0, 1920, 1080}, {"HDMI-1", -2560, -200, 2560, 1440}};
  // The corner is kept when at least 64 columns of the title bar lie on a display: x = 1856 leaves
  // 64 on the first and is kept, 1857 leaves 63 and is not. A window across both goes where more
  // of it lies: x = -400 with width 600 puts 400 columns on the second and 200 on the first,
  // whatever name was remembered. Once the corner is dropped, the remembered name picks the
  // display, and an unknown name such as "DP-3" falls back to the first.
  struct Case {
    const char* what;
    WindowPlace place;
    int display;
    bool keepsCorner;
  } cases[] = {
      {"on the first display", {600, 900, false, true, 100, 50, "eDP-1"}, 0, true},
      {"on the second, left of the first", {600, 900, false, true, -2000, -100, "HDMI-1"}, 1, true},
      {"across both, more on the second", {600, 900, false, true, -400, 50, "eDP-1"}, 1, true},
      {"its title bar just on the first", {600, 900, false, true, 1920 - 64, 1080 - 10, "eDP-1"}, 0, true},
      {"too little of its title bar on one", {600, 900, false, true, 1920 - 63, 10, "eDP-1"}, 0, false},
      {"right of every display", {600, 900, false, true, 4000, 100, "eDP-1"}, 0, false},
      {"below the first", {600, 900, false, true, 100, 1080, "eDP-1"}, 0, false},
      {"its title bar above every display", {600, 900, false, true, 100, -300, "eDP-1"}, 0, false},
      {"on a display now gone", {600, 900, false, true, 3000, 0, "DP-3"}, 0, false},
      {"outside, but its display is there", {600, 900, false, true, -9000, 0, "HDMI-1"}, 1, false},
      {"no corner remembered", {600, 900, false, false, 0, 0, "HDMI-1"}, 1, false},
      {"nothing remembered", {}, 0, false},
  };
  for (const Case& c : cases) {
    WindowSpot spot = windowSpot(c.place, c.place.width, c.place.height, displays);
    EXPECT_EQ(spot.display, c.display) << c.what;
    EXPECT_EQ(spot.keepsCorner, c.keepsCorner) << c.what;
  }
}

}  // namespace
}  // namespace kavela
