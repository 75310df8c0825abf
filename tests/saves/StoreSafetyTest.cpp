// The saved record against what a player's disk may hold in its place: FIFOs, devices, huge
// files, unreadable files, links, left-over temporary files and loose folder modes. None may
// hang the start, eat memory or lose the saved look.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "look/SaveRecord.h"
#include "platform/adapters/TestFolders.h"
#include "platform/store/FileStore.h"
#include "platform/store/SmallFile.h"

namespace kavela {
namespace {

using test::TempFolder;

// A directory is listed in no fixed order, so the names are sorted to let tests compare whole
// lists.
std::vector<std::string> entriesOf(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// rfind with position 0 can match only at the start of the name, so this counts the names with
// that prefix.
int badCopies(const std::filesystem::path& folder) {
  int n = 0;
  for (const auto& name : entriesOf(folder)) n += name.rfind("kavelaData.json.bad-", 0) == 0;
  return n;
}

// lstat looks at a link itself, not at its target. The mask drops the file type, and a failed call
// leaves the zeroed struct, hence mode 0.
mode_t modeOf(const std::filesystem::path& path) {
  struct stat info {};
  ::lstat(path.c_str(), &info);
  return info.st_mode & 07777;
}

// One start of the game against the store: open, defaults, load.
void startGame(FileStore& store) {
  SaveRecord record(store.open(SaveRecord::kStoreName));
  record.writeDefaults();
  OutfitState look;
  std::string tune;
  record.load(look, tune);
}

class StoreSafetyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setDebugLogCapture(true);
    // A line left by an earlier test could satisfy logged() here.
    clearCapturedDebugLines();
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { setDebugLogCapture(false); }

  // Members are initialised in the order they are declared, and each path is built from the one
  // above it, so this order must stay.
  TempFolder temp;
  std::filesystem::path folder = temp / "kavela";
  std::filesystem::path file = folder / "kavelaData.json";
};

// What stands at the record's path instead of a record, and a word the debug line holds.
struct Impostor {
  const char* what;
  std::function<void(const std::filesystem::path&)> make;
  const char* named;
};
// GoogleTest finds this by the type's namespace and prints the name in place of the struct's raw
// bytes.
void PrintTo(const Impostor& i, std::ostream* out) { *out << i.what; }

const Impostor kImpostors[] = {
    {"a FIFO", [](const std::filesystem::path& p) { ::mkfifo(p.c_str(), 0600); }, "FIFO"},
    {"a link to /dev/zero", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); },
     "device"},
    {"a 200 MB file", [](const std::filesystem::path& p) {
       // ftruncate sets the size without writing data, so the file is huge to a reader but costs
       // next to no disk.
       int fd = ::open(p.c_str(), O_WRONLY | O_CREAT, 0600);
       (void)!::ftruncate(fd, 200ll << 20);
       ::close(fd);
     }, "larger than"},
    {"a good record padded past the limit", [](const std::filesystem::path& p) {
       // Spaces after the closing brace are still valid JSON, so only the size can make this
       // record bad: it is the limit plus the 21 bytes of the object.
       test::writeFile(p, "{\"dataHf_01\": \"h02f\"}" + std::string(kSmallFileLimit, ' '));
     }, "larger than"},
};

class StoreImpostorTest : public StoreSafetyTest, public ::testing::WithParamInterface<Impostor> {};

// Run in a child with an alarm, so that a hang fails the test instead of stopping the suite.
TEST_P(StoreImpostorTest, OpensAtOnceAsABadRecordKeptAside) {
  const Impostor& impostor = GetParam();
  // A failed EXPECT in a child process would not reach this one, so the child gathers its failures
  // as text and hands them back; an empty report means that every check held.
  std::string report = test::inChild(false, temp.path(), [&] {
    test::ChildChecks checks;
    ::alarm(20);
    impostor.make(file);
    FileStore store(folder);
    StoreRecord& record = store.open(SaveRecord::kStoreName);
    checks.check(record.values().empty(), "not opened empty");
    checks.check(test::logged(impostor.named), "the debug line does not say what it is");
    checks.check(badCopies(folder) == 1, "not kept aside");
    record.setText("loadFlag", "1");
    checks.check(record.flush(), "the next save failed");
    // A second FileStore has to read the disk; asking the first record would only show what it
    // holds in memory.
    checks.check(FileStore(folder).open(SaveRecord::kStoreName).text("loadFlag") == "1", "the save was not read back");
    return checks.report;
  });
  EXPECT_EQ(report, "");
}

// Test names may hold only letters, digits and underscores, so "a 200 MB file" becomes
// "a_200_MB_file". Two impostors must not end up with the same name.
INSTANTIATE_TEST_SUITE_P(Files, StoreImpostorTest, ::testing::ValuesIn(kImpostors), [](const auto& info) {
  std::string name = info.param.what;
  std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum((unsigned char)c); }, '_');
  return name;
});

TEST_F(StoreSafetyTest, AnUnreadableRecordIsNeverWrittenOverButByThePlayersOwnSave) {
  const std::string saved = R"({"loadFlag": "1", "loadFlag2": "1", "dataHf_01": "h07f"})";
  // remove() takes only an empty folder, as SetUp() left it. The child makes it again, so that
  // folder and file belong to the user the child runs as.
  std::filesystem::remove(folder);
  std::string report = test::inChild(true, temp.path(), [&] {
    test::ChildChecks checks;
    std::filesystem::create_directories(folder);
    // Written before the mode is set to 0, which would bar this write too. Mode 0 does not stop
    // root from reading, so the case needs an ordinary user.
    test::writeFile(file, saved);
    ::chmod(file.c_str(), 0);
    FileStore store(folder);
    SaveRecord record(store.open(SaveRecord::kStoreName));
    record.writeDefaults();
    OutfitState look;
    std::string tune = "Music02";
    record.load(look, tune);
    // load() must leave both arguments as they were passed in, so the tune is still the "Music02"
    // set above.
    checks.check(look.dataHf == OutfitState{}.dataHf && tune == "Music02", "the game did not start with the defaults");
    checks.check(test::logged("Permission denied"), "no debug line saying why");
    // A tune alone must not replace a record that could not be read; only saveLook() below may.
    record.saveTune("MusicE");
    ::chmod(file.c_str(), 0600);
    // The mode was given back just before, or this read would fail as well.
    checks.check(test::readFile(file) == saved, "the start or the tune wrote over the saved look");
    checks.check(badCopies(folder) == 0, "an unreadable record was taken for a bad one");
    look.dataHf = "h03f";
    record.saveLook(look);
    checks.check(FileStore(folder).open(SaveRecord::kStoreName).text("dataHf_01") == "h03f",
                 "the player's own save did not replace it");
    return checks.report;
  });
  // The child reports "skip:" when it cannot run the case, which must not count as a failure.
  if (report.rfind("skip:", 0) == 0) GTEST_SKIP() << report;
  EXPECT_EQ(report, "");
}

// The size limit holds for writing as well as reading. A larger record would be set aside as bad
// by the next start, so flush() has to refuse it and leave the old file untouched.
TEST_F(StoreSafetyTest, ARecordTooLargeForTheNextStartIsNotWritten) {
  FileStore store(folder);
  StoreRecord& record = store.open(SaveRecord::kStoreName);
  record.setText("dataTextl_01", "short");
  ASSERT_TRUE(record.flush());
  const std::string saved = test::readFile(file);
  // The value alone fills the limit; its key and quotes take the record over it.
  record.setText("dataTextl_01", std::string(kSmallFileLimit, 'x'));
  EXPECT_FALSE(record.flush());
  EXPECT_TRUE(test::logged("more than a start reads"));
  EXPECT_EQ(test::readFile(file), saved);
}

TEST_F(StoreSafetyTest, TheSameBadRecordIsKeptOnceHoweverOftenTheGameStarts) {
  // Both flags set, so nothing is written at the start and the bad member stays.
  test::writeFile(file, R"({"loadFlag": "1", "loadFlag2": "1", "dataHf_01": 7})");
  // Each round has a new FileStore, so what was already kept can be known only from the disk.
  for (int start = 0; start < 5; ++start) {
    FileStore store(folder);
    startGame(store);
  }
  EXPECT_EQ(badCopies(folder), 1);
}

// Three times as many different bad records as may be kept: with a limit of 4 there would be 12
// starts, and "not a record 11" must be among the 4 copies left.
TEST_F(StoreSafetyTest, DistinctBadRecordsKeepABoundedNumberOfCopiesTheNewestAmongThem) {
  for (int start = 0; start < 3 * FileStore::kMaxBadCopies; ++start) {
    // Written anew in each round, with its own number, so that no two starts meet the same bytes.
    test::writeFile(file, "not a record " + std::to_string(start));
    FileStore store(folder);
    startGame(store);
  }
  EXPECT_EQ(badCopies(folder), FileStore::kMaxBadCopies);
  bool newestKept = false;
  for (const auto& name : entriesOf(folder))
    if (name.rfind("kavelaData.json.bad-", 0) == 0)
      newestKept |= test::readFile(folder / name) == "not a record " + std::to_string(3 * FileStore::kMaxBadCopies - 1);
  EXPECT_TRUE(newestKept);
}

TEST_F(StoreSafetyTest, TemporaryFilesOfSavesCutShortAreRemovedAtTheStart) {
  auto make = [&](const std::string& name, bool old) {
    test::writeFile(folder / name, "{\"half");
    if (!old) return;
    // UTIME_OMIT leaves the access time alone; the modification time goes back an hour, which
    // makes the file stale.
    timespec times[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - 3600, 0}};
    ::utimensat(AT_FDCWD, (folder / name).c_str(), times, 0);
  };
  // Temporary names end in a dot and six characters. "fresh1" fits and is spared for its age
  // alone, while "notours" has seven.
  make(".kavelaData.json.Ab3xYz", true);
  make(".kavelaData.json.QQ00aa", true);
  make(".kavelaData.json.fresh1", false);   // another game may be saving right now
  make(".kavelaData.json.notours", true);   // not the pattern of our temporary files
  make(".settings.json.Ab3xYz", true);      // not the record's
  FileStore store(folder);
  startGame(store);
  // In sorted order, where the dot comes before letters. The record is there because the start
  // wrote its defaults.
  EXPECT_EQ(entriesOf(folder), (std::vector<std::string>{".kavelaData.json.fresh1", ".kavelaData.json.notours",
                                                         ".settings.json.Ab3xYz", "kavelaData.json"}));
}

TEST_F(StoreSafetyTest, ASymlinkedRecordIsSavedAtItsTarget) {
  std::filesystem::create_directories(temp / "synced");
  test::writeFile(temp / "synced" / "look.json", R"({"dataHf_01": "h02f"})");
  // A relative target is resolved from the link's own folder, so this leads to look.json in
  // "synced" beside it.
  std::filesystem::create_symlink("../synced/look.json", file);
  FileStore store(folder);
  StoreRecord& record = store.open(SaveRecord::kStoreName);
  EXPECT_EQ(record.text("dataHf_01"), "h02f");
  record.setText("dataHf_01", "h05f");
  ASSERT_TRUE(record.flush());
  // Renaming a new file onto the link's path would put a plain file there and leave the target
  // with the old look.
  EXPECT_TRUE(std::filesystem::is_symlink(file)) << "the link was replaced by a file";
  EXPECT_EQ(FileStore(folder).open(SaveRecord::kStoreName).text("dataHf_01"), "h05f");
  EXPECT_EQ(entriesOf(temp / "synced"), std::vector<std::string>{"look.json"});

  // A save through the link cut short leaves its temporary file at the target; the next
  // start removes it once it is stale.
  test::writeFile(temp / "synced" / ".look.json.Ab3xYz", "{\"half");
  timespec times[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - 3600, 0}};
  ::utimensat(AT_FDCWD, (temp / "synced" / ".look.json.Ab3xYz").c_str(), times, 0);
  // Opening is enough for the cleaning, with no save needed. The temporary file bears the target's
  // name, not the record's, and lies in the target's folder.
  FileStore nextStart(folder);
  nextStart.open(SaveRecord::kStoreName);
  EXPECT_EQ(entriesOf(temp / "synced"), std::vector<std::string>{"look.json"});
}

TEST_F(StoreSafetyTest, ALinkIntoAMissingFolderFailsTheSaveAndSaysSo) {
  std::filesystem::create_symlink(temp / "unplugged" / "look.json", file);
  FileStore store(folder);
  StoreRecord& record = store.open(SaveRecord::kStoreName);
  record.setText("dataHf_01", "h05f");
  EXPECT_FALSE(record.flush());
  EXPECT_TRUE(test::logged("flush of kavelaData failed"));
  // is_symlink looks at the link itself, so it holds although the target does not exist.
  EXPECT_TRUE(std::filesystem::is_symlink(file)) << "the save was forked into a new file";
}

TEST_F(StoreSafetyTest, OurOwnFolderIsMadePrivateAtTheStartAndNoOtherFolder) {
  std::filesystem::path named = temp / "chosen";
  // Folders are created under the umask, so the wide modes are set by chmod afterwards to be
  // exactly 0777.
  std::filesystem::create_directories(named);
  ::chmod(temp.path().c_str(), 0777);
  ::chmod(folder.c_str(), 0777);
  ::chmod(named.c_str(), 0777);
  FileStore ours(folder);
  startGame(ours);
  FileStore theirs(named);
  startGame(theirs);
  // Only the owner's bits may be left on our folder, while the other two must keep the mode they
  // were given.
  EXPECT_EQ(modeOf(folder), 0700u);
  EXPECT_EQ(modeOf(named), 0777u) << "a folder the player named is theirs";
  EXPECT_EQ(modeOf(temp.path()), 0777u) << "a parent is never ours";
  ::chmod(temp.path().c_str(), 0700);
}

}  // namespace
}  // namespace kavela
