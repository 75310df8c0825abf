/*
 * Checks which folders the game's data and photos go to, as decided by an override, the
 * environment and the user's own folder list. ScopedEnv sets the variables and puts the old values
 * back at the end of each scope, so the cases do not affect each other or later tests. Each call
 * must look at the variables and the file afresh.
 */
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
    // The XDG rules demand absolute paths, so a relative one counts as not set.
    ScopedEnv data("XDG_DATA_HOME", "relative/is/ignored");
    EXPECT_EQ(dataFolder(), "/home/player/.local/share/kavela");
  }
  {
    // Removes the variable, in case the tests were started with one.
    ScopedEnv data("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(dataFolder(), "/home/player/.local/share/kavela");
  }
}

// GLib reads the pictures folder from $XDG_CONFIG_HOME/user-dirs.dirs, the file that
// xdg-user-dirs-update writes.
class PhotoFolderTest : public ::testing::Test {
 protected:
  void userDirs(const std::string& lines) { test::writeFile(temp / "user-dirs.dirs", lines); }
  // Must stay before config, whose value is its path. Destruction runs in reverse, so the variable
  // is restored before the folder goes.
  test::TempFolder temp;
  ScopedEnv home{"HOME", "/home/player"};
  ScopedEnv config{"XDG_CONFIG_HOME", temp.path().string()};
};

TEST_F(PhotoFolderTest, UsesTheUsersPicturesFolder) {
  userDirs("XDG_DESKTOP_DIR=\"/home/player/Schreibtisch\"\nXDG_PICTURES_DIR=\"/home/player/Bilder\"\n");
  EXPECT_EQ(picturesFolder(), "/home/player/Bilder");
  EXPECT_EQ(photoFolder(), "/home/player/Bilder/Kavela");
  EXPECT_EQ(photoFolder("/from/the/flag"), "/from/the/flag");
  // A changed file is read again.
  userDirs("XDG_PICTURES_DIR=\"/home/player/Images\"\n");
  EXPECT_EQ(photoFolder(), "/home/player/Images/Kavela");
}

TEST_F(PhotoFolderTest, FallsBackToPicturesInTheHomeFolder) {
  // A pictures line that names the home folder itself means the folder is not set up; photos must
  // not land straight in the home folder.
  struct Case {
    const char* why;
    std::optional<std::string> file;
  } cases[] = {
      {"not set up: the home folder", "XDG_PICTURES_DIR=\"/home/player/\"\n"},
      {"no pictures line", "XDG_MUSIC_DIR=\"/home/player/Musik\"\n"},
      {"an empty file", ""},
      {"no file", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // The last case needs no file at all, but the one before it has just written one.
    std::filesystem::remove(temp / "user-dirs.dirs");
    if (c.file) userDirs(*c.file);
    EXPECT_EQ(photoFolder(), "/home/player/Pictures/Kavela");
  }
}

}  // namespace
}  // namespace kavela
