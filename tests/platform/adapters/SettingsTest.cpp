/*
 * Checks how the settings are read from settings.json in a folder and what forms their values may
 * take. The fixture tests put a file into a temporary folder, call loadSettings on the folder and
 * compare both the returned fields and the captured debug lines, since a fallback must be reported
 * while a missing file must not. Input that could block or never end is read in a forked child,
 * whose report string comes back to the parent. The last tests call the two form checks directly.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/adapters/TestFolders.h"
#include "platform/settings/Settings.h"

namespace kavela {
namespace {

const Settings kDefaults;

// The debug log capture is shared by the whole process, so it is switched on and emptied before a
// test and switched off after it. GoogleTest builds a new fixture for each test, which gives each
// one its own folder.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setDebugLogCapture(true);
    clearCapturedDebugLines();
  }
  void TearDown() override { setDebugLogCapture(false); }
  void write(const std::string& json) { test::writeFile(temp / "settings.json", json); }

  test::TempFolder temp;
};

// The values are spelled out instead of compared with kDefaults, so a change to a default has to
// be made here as well.
void expectDefaults(const Settings& settings) {
  EXPECT_EQ(settings.bannerAdUnit, "ca-app-pub-3940256099942544/6300978111");
  EXPECT_EQ(settings.homeAdUnit, "ca-app-pub-3940256099942544/2934735716");
  EXPECT_EQ(settings.heroinePage, "");  // the page that comes with the game
}

TEST_F(SettingsTest, AMissingFileGivesTheDefaultsSilently) {
  // loadSettings takes the folder, not the file; here even the folder does not exist.
  expectDefaults(loadSettings(temp / "nowhere"));
  EXPECT_TRUE(capturedDebugLines().empty());
}

TEST_F(SettingsTest, AGoodFileIsTaken) {
  write(R"({"bannerAdUnit": "ca-app-pub-1234567890123456/1234567890",
            "homeAdUnit": "ca-app-pub-6543210987654321/0987654321",
            "heroinePage": "http://localhost:8080/chara/kavela_zoze.html"})");
  Settings settings = loadSettings(temp.path());
  EXPECT_EQ(settings.bannerAdUnit, "ca-app-pub-1234567890123456/1234567890");
  EXPECT_EQ(settings.homeAdUnit, "ca-app-pub-6543210987654321/0987654321");
  EXPECT_EQ(settings.heroinePage, "http://localhost:8080/chara/kavela_zoze.html");
  EXPECT_TRUE(capturedDebugLines().empty());
}

TEST_F(SettingsTest, ABrokenFileGivesTheDefaultsAndADebugLine) {
  // An empty file, one cut short, three valid JSON values that are not objects, and bytes that are
  // not UTF-8.
  for (std::string broken : {"", "{\"bannerAdUnit\": ", "[]", "\"text\"", "null", "\xff\xfe"}) {
    SCOPED_TRACE(broken);
    // Without this, the line logged in an earlier round would satisfy the check below.
    clearCapturedDebugLines();
    write(broken);
    expectDefaults(loadSettings(temp.path()));
    EXPECT_TRUE(test::logged("settings.json"));
  }
}

TEST_F(SettingsTest, ABadMemberFallsBackAloneAndIsNamed) {
  struct Case {
    const char* member;
    const char* value;  // JSON
  } cases[] = {
      {"bannerAdUnit", "5"},
      {"bannerAdUnit", "\"ca-app-pub-123/456\""},
      {"homeAdUnit", "null"},
      {"homeAdUnit", "[\"ca-app-pub-1234567890123456/1234567890\"]"},
      {"heroinePage", "true"},
      {"heroinePage", "\"https://kavela.example/other.html\""},
      {"heroinePage", "\"file:///kavela_zoze.html\""},
  };
  // These differ from the defaults, so a member that was kept can be told from one that fell back.
  const std::string good[] = {"ca-app-pub-1111111111111111/1111111111",
                              "ca-app-pub-2222222222222222/2222222222",
                              "https://maker.example/kavela_zoze.html"};
  const char* members[] = {"bannerAdUnit", "homeAdUnit", "heroinePage"};
  for (const auto& bad : cases) {
    SCOPED_TRACE(std::string(bad.member) + " = " + bad.value);
    clearCapturedDebugLines();
    std::string json = "{";
    // Puts the bad value in its place and good ones in the others. The first case gives
    // {"bannerAdUnit": 5, "homeAdUnit": "ca-app-pub-2222222222222222/2222222222", ...}. The
    // std::string makes the comparison one of text, not of pointers.
    for (int i = 0; i < 3; ++i)
      json += std::string(i ? ", " : "") + "\"" + members[i] + "\": " +
              (members[i] == std::string(bad.member) ? bad.value : "\"" + good[i] + "\"");
    write(json + "}");
    Settings settings = loadSettings(temp.path());
    // Both arrays must keep the order of members and good, as one index runs through all four.
    const std::string* fields[] = {&settings.bannerAdUnit, &settings.homeAdUnit, &settings.heroinePage};
    const std::string* defaults[] = {&kDefaults.bannerAdUnit, &kDefaults.homeAdUnit, &kDefaults.heroinePage};
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(*fields[i], members[i] == std::string(bad.member) ? *defaults[i] : good[i]) << members[i];
    EXPECT_EQ(capturedDebugLines().size(), 1u);
    EXPECT_TRUE(test::logged(bad.member));
  }
}

// Run in a child with an alarm, so that a hang fails the test instead of stopping the suite.
TEST_F(SettingsTest, AFifoADeviceOrAHugeFileInItsPlaceGivesTheDefaultsAtOnce) {
  // Each name is a word the debug line must contain. Opening a FIFO to read waits for a writer,
  // and /dev/zero has no end. The last file is a valid object followed by 64 MiB of spaces, so
  // only its size can rule it out.
  const std::pair<const char*, std::function<void(const std::filesystem::path&)>> impostors[] = {
      {"FIFO", [](const std::filesystem::path& p) { ::mkfifo(p.c_str(), 0600); }},
      {"device", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); }},
      {"larger than", [](const std::filesystem::path& p) {
         test::writeFile(p, R"({"heroinePage": "https://maker.example/kavela_zoze.html"})" + std::string(64 << 20, ' '));
       }},
  };
  for (const auto& [named, make] : impostors) {
    SCOPED_TRACE(named);
    // mkfifo and create_symlink fail on a name that exists, and writeFile would follow the link
    // left by the round before.
    std::filesystem::remove(temp / "settings.json");
    make(temp / "settings.json");
    std::string report = test::inChild(false, temp.path(), [&, named = named] {
      test::ChildChecks checks;
      ::alarm(20);
      Settings settings = loadSettings(temp.path());
      checks.check(settings.heroinePage == kDefaults.heroinePage, "not the defaults");
      // Asked inside the child, because lines captured there never reach the parent's memory.
      checks.check(test::logged(named), "the debug line does not say what it is");
      return checks.report;
    });
    EXPECT_EQ(report, "");
  }
}

TEST(SettingsFormTest, AdUnits) {
  EXPECT_TRUE(isAdUnit("ca-app-pub-3940256099942544/6300978111"));
  // The digits must number exactly 16 and 10: these have 15, 17 and 9, then a wrong separator, a
  // letter, and a stray space or newline at either end.
  for (std::string bad : {"", "ca-app-pub-394025609994254/6300978111", "ca-app-pub-39402560999425440/6300978111",
                          "ca-app-pub-3940256099942544/630097811", "ca-app-pub-3940256099942544-6300978111",
                          "ca-app-pub-39402560999425a4/6300978111", " ca-app-pub-3940256099942544/6300978111",
                          "ca-app-pub-3940256099942544/6300978111\n"})
    EXPECT_FALSE(isAdUnit(bad)) << bad;
}

TEST(SettingsFormTest, HeroinePages) {
  for (std::string good : {"https://kavela.example/kavela_zoze.html", "HTTP://kavela.example/a/b/kavela_zoze.html",
                           "https://kavela.example:8443/kavela_zoze.html?from=game#top"})
    EXPECT_TRUE(isHeroinePage(good)) << good;
  // The page must be the whole last part of the path. As the host, as part of a longer name or
  // inside the query it does not count, and neither does an address with no host.
  for (std::string bad : {"", "kavela_zoze.html", "https://kavela_zoze.html", "https://kavela.example/kavela_zoze.html.evil",
                          "https://kavela.example/xkavela_zoze.html", "https://kavela.example/?p=/kavela_zoze.html",
                          "ftp://kavela.example/kavela_zoze.html", "https:///kavela_zoze.html"})
    EXPECT_FALSE(isHeroinePage(bad)) << bad;
}

}  // namespace
}  // namespace kavela
