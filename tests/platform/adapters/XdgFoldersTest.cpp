#include <gtest/gtest.h>

#include "platform/adapters/TestFolders.h"
#include "platform/xdg/XdgFolders.h"

namespace kavela {
namespace {

using test::ScopedEnv;

TEST(DataFolderTest, FollowsTheOverrideThenXdgDataHomeThenHome) {
  ScopedEnv home("HOME", "/home/player");
  {
    ScopedEnv data("XDG_DATA_HOME", "/data/home");
    EXPECT_EQ(dataFolder("/from/the/flag"), "/from/the/flag");
    EXPECT_EQ(dataFolder(), "/data/home/kavela");
  }
  {
    ScopedEnv data("XDG_DATA_HOME", "relative/is/ignored");
    EXPECT_EQ(dataFolder(), "/home/player/.local/share/kavela");
  }
  {
    ScopedEnv data("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(dataFolder(), "/home/player/.local/share/kavela");
  }
}

class PhotoFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fake xdg-user-dir that answers what the test says, and only for PICTURES.
    test::writeProgram(temp.path(), "xdg-user-dir",
                       "[ \"$#\" = 1 ] && [ \"$1\" = PICTURES ] || exit 2\n"
                       "printf '%s\\n' \"$FAKE_PICTURES\"\nexit \"${FAKE_STATUS:-0}\"\n");
  }
  test::TempFolder temp;
  ScopedEnv home{"HOME", "/home/player"};
  ScopedEnv path{"PATH", temp.path().string()};
};

TEST_F(PhotoFolderTest, UsesWhatXdgUserDirAnswers) {
  ScopedEnv pictures("FAKE_PICTURES", "/home/player/Bilder");
  EXPECT_EQ(picturesFolder(), "/home/player/Bilder");
  EXPECT_EQ(photoFolder(), "/home/player/Bilder/Kavela");
  EXPECT_EQ(photoFolder("/from/the/flag"), "/from/the/flag");
}

TEST_F(PhotoFolderTest, FallsBackToPicturesInTheHomeFolder) {
  struct Case {
    const char* why;
    std::optional<std::string> answer, status;
  } cases[] = {
      {"not set up: answers the home folder", "/home/player/", "0"},
      {"fails", "/home/player/Bilder", "1"},
      {"answers nothing", "", "0"},
      {"answers a relative folder", "Bilder", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    ScopedEnv pictures("FAKE_PICTURES", c.answer);
    ScopedEnv status("FAKE_STATUS", c.status);
    EXPECT_EQ(photoFolder(), "/home/player/Pictures/Kavela");
  }
  ScopedEnv noProgram("PATH", (temp / "empty").string());
  EXPECT_EQ(photoFolder(), "/home/player/Pictures/Kavela");
}

}  // namespace
}  // namespace kavela
