// The side panel's settings in settings.json: taken when well formed, each spoilt member giving
// its default and a debug line, written atomically beside the other members.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/adapters/TestFolders.h"
#include "platform/settings/PlayerSettings.h"
#include "platform/settings/Settings.h"
#include "platform/settings/WindowPlace.h"

namespace kavela {
namespace {

// Captures debug lines around each test and starts from an empty list, so that lines left by an
// earlier test are not counted.
class PlayerSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setDebugLogCapture(true);
    clearCapturedDebugLines();
  }
  void TearDown() override { setDebugLogCapture(false); }
  void write(const std::string& json) { test::writeFile(temp / "settings.json", json); }
  // Returns the raw text instead of parsed settings, so a test can tell whether the file was left
  // exactly as it was.
  std::string read() {
    std::ifstream in(temp / "settings.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  test::TempFolder temp;
};

TEST_F(PlayerSettingsTest, AGoodFileIsTakenAndTheOtherSettingsDoNotComplain) {
  write(R"({"musicVolume": 40, "effectsVolume": 0, "language": "ja", "banner": false, "reduceMotion": true,
            "selfVoicing": true, "locks": ["tops", "hair"], "bannerAdUnit": "ca-app-pub-1234567890123456/1234567890"})");
  PlayerSettings s = loadPlayerSettings(temp.path());
  EXPECT_EQ(s.musicVolume, 40);
  EXPECT_EQ(s.effectsVolume, 0);
  EXPECT_EQ(s.language, "ja");
  EXPECT_FALSE(s.banner);
  EXPECT_TRUE(s.reduceMotion);
  EXPECT_TRUE(s.selfVoicing);
  EXPECT_EQ(s.locks, (std::vector<std::string>{"tops", "hair"}));
  // Both loaders read the same file, so each has to pass over the other's members without a debug
  // line.
  loadSettings(temp.path());
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(capturedDebugLines().empty()) << capturedDebugLines().front();
}

// Damaged or hostile members: each gives its default and names itself in a debug line.
TEST_F(PlayerSettingsTest, ASpoiltMemberGivesItsDefaultAndADebugLine) {
  struct Case {
    const char* json;
    const char* member;
  };
  // The volumes fail in different ways: 101 and -1 are just out of range, 50.5 is not whole, "100"
  // is a string, and the twenty nines exceed a 64-bit integer. The other members have a wrong type
  // or a value that is refused.
  const Case cases[] = {
      {R"({"musicVolume": 101})", "musicVolume"},
      {R"({"musicVolume": -1})", "musicVolume"},
      {R"({"effectsVolume": 50.5})", "effectsVolume"},
      {R"({"effectsVolume": "100"})", "effectsVolume"},
      {R"({"musicVolume": 99999999999999999999})", "musicVolume"},
      {R"({"language": "../../etc/passwd"})", "language"},
      {R"({"language": 7})", "language"},
      {R"({"banner": "no"})", "banner"},
      {R"({"reduceMotion": 1})", "reduceMotion"},
      {R"({"selfVoicing": "on"})", "selfVoicing"},
      {R"({"locks": "tops"})", "locks"},
      {R"({"locks": [1, 2]})", "locks"},
      {R"({"locks": ["aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"]})", "locks"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // Cleared for each case, since exactly one line is expected: the members absent from the file
    // take their defaults silently.
    clearCapturedDebugLines();
    write(c.json);
    EXPECT_EQ(loadPlayerSettings(temp.path()), PlayerSettings{});
    ASSERT_EQ(capturedDebugLines().size(), 1u);
    EXPECT_NE(capturedDebugLines()[0].find(c.member), std::string::npos) << capturedDebugLines()[0];
  }
}

TEST_F(PlayerSettingsTest, ABrokenOrMissingFileGivesTheDefaults) {
  EXPECT_EQ(loadPlayerSettings(temp / "nowhere"), PlayerSettings{});
  // The first two are not complete JSON; the array and null are valid JSON but not objects, and
  // must give the defaults as well.
  for (std::string broken : {"", "{\"musicVolume\": ", "[]", "null"}) {
    write(broken);
    EXPECT_EQ(loadPlayerSettings(temp.path()), PlayerSettings{});
  }
}

TEST_F(PlayerSettingsTest, SavedBesideTheWindowAndTheOtherSettings) {
  write(R"({"heroinePage": "https://example.com/a/kavela_zoze.html"})");
  // Window place and player settings are saved in turn to one file, so each save must keep the
  // members it does not own; the three loads below check that.
  ASSERT_TRUE(saveWindowPlace(temp.path(), {700, 900, false}));
  PlayerSettings s;
  s.musicVolume = 30;
  s.locks = {"wall"};
  s.language = "en";
  s.selfVoicing = true;
  ASSERT_TRUE(savePlayerSettings(temp.path(), s));
  EXPECT_EQ(loadPlayerSettings(temp.path()), s);
  EXPECT_EQ(loadWindowPlace(temp.path()), (WindowPlace{700, 900, false}));
  EXPECT_EQ(loadSettings(temp.path()).heroinePage, "https://example.com/a/kavela_zoze.html");
  // Drops earlier lines so that the count at the end covers only the refused save.
  clearCapturedDebugLines();
  write("not json");
  // Loading such a file falls back to defaults, but saving must return false, as there are no
  // members to merge with and overwriting would lose the text.
  EXPECT_FALSE(savePlayerSettings(temp.path(), s)) << "a file that is not a JSON object is left alone";
  EXPECT_EQ(read(), "not json");
  EXPECT_EQ(capturedDebugLines().size(), 1u);
}

}  // namespace
}  // namespace kavela
