/*
 * Tests stores that keep named records of texts and booleans, in JSON files or in memory, and the
 * writer that swaps a finished file in for an old one. The file store tests share a fixture that
 * captures the debug log and hands each test a fresh folder. Many of them set values, flush, then
 * open a second store on the same folder, so that what they read must come from the disk. Checks
 * that depend on permissions or a size limit run in a forked child, whose report is empty on
 * success. A table of damaged files drives one parameterized test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "platform/store/AtomicFile.h"
#include "platform/store/FileStore.h"
#include "platform/store/MemoryStore.h"
#include "platform/adapters/TestFolders.h"

namespace kavela {
namespace {

using test::TempFolder;

// The order in which a folder is iterated is unspecified, so the names are sorted to compare with
// a fixed list. A missing folder throws.
std::vector<std::string> folderEntries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

mode_t modeOf(const std::filesystem::path& path) {
  // Zeroed first, so a path that cannot be read gives mode 0, which no test expects.
  struct stat info {};
  ::stat(path.c_str(), &info);
  // Drops the file type bits: a regular file with st_mode 0100600 gives 0600.
  return info.st_mode & 07777;
}

class FileStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setDebugLogCapture(true);
    // The captured lines outlive a test, and several tests expect an empty log or an exact count.
    clearCapturedDebugLines();
  }
  void TearDown() override { setDebugLogCapture(false); }

  // The order of these members matters: folder is built from temp and file from folder. Only temp
  // exists on disk at first; the other two are mere paths until a flush or a test makes them.
  TempFolder temp;
  std::filesystem::path folder = temp / "kavela";
  std::filesystem::path file = folder / "kavelaData.json";
};

TEST_F(FileStoreTest, FlushWritesOneObjectAndValuesKeepTheirType) {
  FileStore store(folder);
  StoreRecord& record = store.open("kavelaData");
  record.setText("dataHf_01", "h03f");
  record.setBoolean("dataCV_01", false);
  ASSERT_TRUE(record.flush());

  // Comparing parsed documents ignores spacing and member order, but still tells the boolean false
  // from the text "false".
  EXPECT_EQ(nlohmann::json::parse(test::readFile(file)),
            nlohmann::json({{"dataHf_01", "h03f"}, {"dataCV_01", false}}));

  FileStore nextStart(folder);
  StoreRecord& loaded = nextStart.open("kavelaData");
  EXPECT_EQ(loaded.text("dataHf_01"), "h03f");
  EXPECT_EQ(loaded.boolean("dataCV_01"), false);
  // Asking for the wrong type gives no value instead of a converted one, while has answers for
  // either type.
  EXPECT_EQ(loaded.text("dataCV_01"), std::nullopt);
  EXPECT_EQ(loaded.boolean("dataHf_01"), std::nullopt);
  EXPECT_TRUE(loaded.has("dataCV_01"));
  EXPECT_FALSE(loaded.has("loadFlag"));
  EXPECT_TRUE(capturedDebugLines().empty());
}

TEST_F(FileStoreTest, OpeningTwiceGivesTheSameRecordAndOnlyFlushReachesTheDisk) {
  FileStore store(folder);
  store.open("kavelaData").setText("loadFlag", "1");
  EXPECT_EQ(&store.open("kavelaData"), &store.open("kavelaData"));
  EXPECT_EQ(store.open("kavelaData").text("loadFlag"), "1");
  // The temporary store reads only the disk, so the flag set but not flushed above is missing
  // there.
  EXPECT_FALSE(FileStore(folder).open("kavelaData").has("loadFlag"));
}

TEST_F(FileStoreTest, FolderAndParentsAreMade0700AndTheRecord0600) {
  mode_t oldMask = ::umask(0);  // the modes must not depend on the player's umask
  std::filesystem::path deep = temp / "share" / "deeper" / "kavela";
  FileStore store(deep);
  // The result is asserted only after the old mask is back: a failing ASSERT returns at once and
  // would leave umask 0 to the rest of the process.
  bool flushed = store.open("kavelaData").flush();
  ::umask(oldMask);
  ASSERT_TRUE(flushed);
  EXPECT_EQ(modeOf(temp / "share"), 0700u);
  EXPECT_EQ(modeOf(temp / "share" / "deeper"), 0700u);
  EXPECT_EQ(modeOf(deep), 0700u);
  EXPECT_EQ(modeOf(deep / "kavelaData.json"), 0600u);
}

TEST_F(FileStoreTest, FlushReplacesTheFileByRenameAndLeavesNoTemporaryFile) {
  FileStore store(folder);
  StoreRecord& record = store.open("kavelaData");
  record.setText("wall_01", "w00");
  ASSERT_TRUE(record.flush());
  // The old file still exists while its replacement is written, so the two cannot share an inode
  // number. Writing in place would keep the number.
  struct stat first {};
  ::stat(file.c_str(), &first);
  record.setText("wall_01", "w05");
  ASSERT_TRUE(record.flush());
  struct stat second {};
  ::stat(file.c_str(), &second);

  EXPECT_NE(first.st_ino, second.st_ino) << "the record was rewritten in place, not replaced";
  EXPECT_EQ(folderEntries(folder), std::vector<std::string>{"kavelaData.json"});
  EXPECT_EQ(FileStore(folder).open("kavelaData").text("wall_01"), "w05");
}

// Flushes that fail leave the last good file as it was, say why in the debug log and keep
// the values in memory. Run in a child, which may limit itself or lose root's rights.
std::string checkFailedFlush(const std::filesystem::path& folder, const std::function<void()>& spoil) {
  // Failures are gathered as text because a gtest failure recorded in a forked child never reaches
  // the parent.
  test::ChildChecks checks;
  FileStore store(folder);
  StoreRecord& record = store.open("kavelaData");
  record.setText("dataTextl_01", "good");
  if (!record.flush()) return "the first flush failed";
  std::string good = test::readFile(folder / "kavelaData.json");

  // Runs after one good flush, so that there is an old file to protect.
  spoil();
  // 1 << 20 is 1048576 bytes, far beyond the 4096 that the full-disk test allows, so that write
  // cannot complete.
  record.setText("dataTextl_01", std::string(1 << 20, 'x'));
  checks.check(!record.flush(), "the flush did not fail");
  checks.check(test::readFile(folder / "kavelaData.json") == good, "the old file was touched");
  checks.check(folderEntries(folder) == std::vector<std::string>{"kavelaData.json"},
               "a temporary file was left");
  checks.check(test::logged("flush of kavelaData failed"), "no debug line");
  checks.check(record.text("dataTextl_01")->size() == 1u << 20, "the value was lost in memory");
  return checks.report;
}

TEST_F(FileStoreTest, FlushIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
  std::string report = test::inChild(true, temp.path(), [&] {
    // Mode 0500 still lets the child read and enter the folder but not create or rename entries in
    // it. Root ignores these bits, hence the child running as nobody. TempFolder gives the owner's
    // rights back before it removes the folder.
    return checkFailedFlush(folder, [&] { ::chmod(folder.c_str(), 0500); });
  });
  // Searching with rfind from position 0 can match only at the start, so this is a prefix test. A
  // child that could not be set up skips the test instead of failing it.
  if (report.rfind("skip:", 0) == 0) GTEST_SKIP() << report;
  EXPECT_EQ(report, "");
}

TEST_F(FileStoreTest, FlushOnAFullDiskFailsAndKeepsTheOldFile) {
  // A file-size limit makes writes fail part-way, as a full disk does.
  std::string report = test::inChild(false, temp.path(), [&] {
    // Going over the limit raises SIGXFSZ, which would kill the child. With the signal ignored,
    // the write returns an error that the flush can report. The limit holds for root too, so no
    // change of user is needed.
    return checkFailedFlush(folder, [] {
      ::signal(SIGXFSZ, SIG_IGN);
      rlimit limit{4096, 4096};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    });
  });
  EXPECT_EQ(report, "");
}

TEST_F(FileStoreTest, FlushFailsWhenTheFolderCannotBeMade) {
  // No folder can be made below a plain file, whoever runs the test, so this needs no child.
  test::writeFile(temp / "plain-file", "");
  FileStore store(temp / "plain-file" / "kavela");
  EXPECT_FALSE(store.open("kavelaData").flush());
  EXPECT_TRUE(test::logged("flush of kavelaData failed"));
}

TEST_F(FileStoreTest, RecordNamesThatAreNoFileNamesAreNeverWritten) {
  FileStore store(folder);
  for (std::string name : {"", "..", "../escape", "a/b"}) {
    SCOPED_TRACE(name);
    // Cleared on each pass, so every name has to log a line of its own.
    clearCapturedDebugLines();
    StoreRecord& record = store.open(name);
    record.setText("k", "v");
    EXPECT_FALSE(record.flush());
    EXPECT_FALSE(capturedDebugLines().empty());
  }
  // The store's folder is temp / "kavela", so "../escape" would land one level up, in temp itself.
  EXPECT_FALSE(std::filesystem::exists(temp / "escape.json"));
  EXPECT_FALSE(std::filesystem::exists(folder / "a"));
}

struct BadFile {
  const char* what;
  std::string contents;
  StoreValues kept;
};

// gtest finds this by argument-dependent lookup and prints the short label in place of the
// struct's raw bytes.
void PrintTo(const BadFile& bad, std::ostream* out) { *out << bad.what; }

class FileStoreBadFileTest : public FileStoreTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(FileStoreBadFileTest, OpensWithoutTheBadPartsAndKeepsACopy) {
  const BadFile& bad = GetParam();
  std::filesystem::create_directories(folder);
  test::writeFile(file, bad.contents);

  FileStore store(folder);
  StoreRecord& record = store.open("kavelaData");
  EXPECT_EQ(record.values(), bad.kept);
  // One line for the whole file, however many parts are bad: the case with wrong types drops four
  // members (n, z, o and l) and still logs once.
  EXPECT_EQ(capturedDebugLines().size(), 1u);
  EXPECT_TRUE(test::logged("kavelaData.json"));

  auto entries = folderEntries(folder);
  // Must stop the test on failure, since entries[1] is read below. The plain name sorts first
  // because it is a prefix of the copy's name.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0], "kavelaData.json");
  EXPECT_EQ(entries[1].rfind("kavelaData.json.bad-", 0), 0u) << entries[1];
  std::filesystem::path copy = folder / entries[1];
  EXPECT_EQ(test::readFile(copy), bad.contents);

  // The next flush writes a good record; the copy stays as it was.
  record.setText("loadFlag", "1");
  ASSERT_TRUE(record.flush());
  EXPECT_EQ(test::readFile(copy), bad.contents);
  clearCapturedDebugLines();
  EXPECT_EQ(FileStore(folder).open("kavelaData").text("loadFlag"), "1");
  EXPECT_TRUE(capturedDebugLines().empty());
}

// The first five cases hold no usable object, so nothing is kept. The last one parses, and its
// text and boolean members survive the others.
INSTANTIATE_TEST_SUITE_P(
    Files, FileStoreBadFileTest,
    ::testing::Values(
        BadFile{"empty", "", {}}, BadFile{"not JSON", "{\"dataHf_01\": \"h01f\"", {}},
        BadFile{"an array", "[\"h01f\", true]", {}}, BadFile{"a bare text", "\"h01f\"", {}},
        BadFile{"invalid UTF-8", "{\"dataHf_01\": \"h\xff\xfe\"}", {}},
        BadFile{"members of wrong types",
                R"({"dataHf_01": "h02f", "n": 1, "z": null, "o": {"a": "b"}, "l": ["c"], "dataCV_01": false})",
                {{"dataHf_01", std::string("h02f")}, {"dataCV_01", false}}}),
    [](const auto& info) {
      std::string name = info.param.what;
      // Test names may hold only letters, digits and underscores, so "invalid UTF-8" becomes
      // "invalid_UTF_8". Labels must stay distinct after this. The cast keeps isalnum defined for
      // negative chars.
      std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum((unsigned char)c); }, '_');
      return name;
    });

TEST_F(FileStoreTest, AnUnreadableRecordOpensEmptyAndIsLeftAsItIs) {
  std::string report = test::inChild(true, temp.path(), [&] {
    test::ChildChecks checks;
    std::filesystem::create_directories(folder);
    test::writeFile(file, R"({"dataHf_01": "h02f"})");
    ::chmod(file.c_str(), 0);
    FileStore store(folder);
    StoreRecord& record = store.open("kavelaData");
    checks.check(record.values().empty(), "not empty");
    checks.check(test::logged("cannot be opened"), "no debug line");
    record.setText("dataHf_01", "h01f");
    // The folder is writable, so a rename over the file would succeed. The store itself has to
    // refuse, or values it could not read would be lost.
    checks.check(!record.flush(), "a flush wrote over it");
    ::chmod(file.c_str(), 0600);
    checks.check(folderEntries(folder) == std::vector<std::string>{"kavelaData.json"}, "a copy or a file was made");
    checks.check(test::readFile(file) == R"({"dataHf_01": "h02f"})", "the record was touched");
    return checks.report;
  });
  if (report.rfind("skip:", 0) == 0) GTEST_SKIP() << report;
  EXPECT_EQ(report, "");
}

TEST_F(FileStoreTest, AFolderWhereTheRecordShouldBeOpensEmpty) {
  // Makes a folder that bears the record's file name; a file cannot be renamed over it.
  std::filesystem::create_directories(file);
  FileStore store(folder);
  EXPECT_TRUE(store.open("kavelaData").values().empty());
  EXPECT_TRUE(test::logged("kavelaData.json"));
  EXPECT_FALSE(store.open("kavelaData").flush());
}

TEST_F(FileStoreTest, TextsRoundTripExactly) {
  // The text with NULs needs its length, 8 + 1 + 3 + 1 = 13, as a bare literal would end at the
  // first NUL.
  const std::vector<std::string> texts = {
      "",
      "タップして文字を入力してね！",
      "👗🎀✨ emoji and \u2028line\u2029 separators",
      "\"quoted\" and 'single'",
      "back\\slash \\n \\u0041 \\\\",
      "control \x01\x02\t\n\r\x1b\x1f\x7f end",
      std::string("embedded\0NUL\0", 13),
      "</script><!-- {\"json\": [1, 2]} -->",
      [] {
        std::string big;
        while (big.size() < (1u << 20)) big += "ゆきとさくら🌸-";
        return big;
      }(),
  };
  FileStore store(folder);
  StoreRecord& record = store.open("kavelaData");
  for (size_t i = 0; i < texts.size(); ++i) record.setText("value" + std::to_string(i), texts[i]);
  // Uses the texts as keys as well, except the first and the one of 1 MiB at the end. Odd
  // positions store false and even ones true.
  for (size_t i = 1; i < texts.size() - 1; ++i) record.setBoolean(texts[i], i % 2 == 0);
  ASSERT_TRUE(record.flush());

  FileStore nextStart(folder);
  StoreRecord& loaded = nextStart.open("kavelaData");
  for (size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(loaded.text("value" + std::to_string(i)), texts[i]);
  }
  for (size_t i = 1; i < texts.size() - 1; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(loaded.boolean(texts[i]), i % 2 == 0) << "as a key";
  }
  EXPECT_TRUE(capturedDebugLines().empty());
}

TEST_F(FileStoreTest, InvalidUtf8FromTheGameIsWrittenAsReplacementCharacters) {
  FileStore store(folder);
  StoreRecord& record = store.open("kavelaData");
  record.setText("dataTextl_01", "ok\xff\xc3(");
  record.setBoolean("dataCV_01", true);
  // The JSON library throws by default when it dumps invalid UTF-8, so bad bytes must not escape
  // as an exception.
  ASSERT_NO_THROW(EXPECT_TRUE(record.flush()));
  FileStore nextStart(folder);
  StoreRecord& loaded = nextStart.open("kavelaData");
  // \xff is never valid, and \xc3 wants a continuation byte that "(" is not. Each becomes U+FFFD
  // (EF BF BD), and the "(" survives.
  EXPECT_EQ(loaded.text("dataTextl_01"), "ok\xEF\xBF\xBD\xEF\xBF\xBD(");
  EXPECT_EQ(loaded.boolean("dataCV_01"), true);
}

TEST(MemoryStoreTest, FlushesCountAndFailWhenToldTo) {
  setDebugLogCapture(true);
  clearCapturedDebugLines();
  MemoryStore store;
  StoreRecord& record = store.open("kavelaData");
  record.setText("dataMusicN_01", "MusicE");
  record.setBoolean("dataCV_01", false);
  EXPECT_TRUE(record.flush());

  store.setFlushFails(true);
  record.setText("dataMusicN_01", "Music03");
  EXPECT_FALSE(record.flush());
  // Failed flushes count too: one good and one failed make 2.
  EXPECT_EQ(store.flushCount(), 2);
  EXPECT_TRUE(test::logged("flush of kavelaData failed"));
  setDebugLogCapture(false);

  // The next start sees what the last good flush stored, with the types kept.
  MemoryStore nextStart(store.stored());
  StoreRecord& loaded = nextStart.open("kavelaData");
  EXPECT_EQ(loaded.text("dataMusicN_01"), "MusicE");
  EXPECT_EQ(loaded.boolean("dataCV_01"), false);
  EXPECT_EQ(loaded.text("dataCV_01"), std::nullopt);
  EXPECT_EQ(nextStart.flushCount(), 0);
}

// A picture's rows go into the replacement as they are encoded: the old file stands until the
// commit, a writer dropped half way leaves it as it was, and neither leaves a temporary file.
TEST(AtomicFileWriterTest, PiecesReplaceTheFileOnlyAtTheCommit) {
  TempFolder temp;
  const std::filesystem::path file = temp / "picture.png";
  std::ofstream(file) << "old";
  {
    // The inner block ends this writer's life without a commit, which must discard both rows.
    AtomicFileWriter half(file, 0644);
    ASSERT_TRUE(half.write("row 1\n") && half.write("row 2\n")) << half.error();
    EXPECT_EQ(test::readFile(file), "old");
  }
  EXPECT_EQ(test::readFile(file), "old");
  EXPECT_EQ(folderEntries(temp.path()), std::vector<std::string>{"picture.png"});

  AtomicFileWriter whole(file, 0640);
  for (int row = 1; row <= 3; ++row) ASSERT_TRUE(whole.write("row " + std::to_string(row) + "\n"));
  EXPECT_EQ(test::readFile(file), "old");
  ASSERT_TRUE(whole.commit()) << whole.error();
  EXPECT_EQ(test::readFile(file), "row 1\nrow 2\nrow 3\n");
  // The mode comes from the writer's argument, not from the file that was replaced.
  EXPECT_EQ(modeOf(file), 0640u);
  EXPECT_EQ(folderEntries(temp.path()), std::vector<std::string>{"picture.png"});
}

}  // namespace
}  // namespace kavela
