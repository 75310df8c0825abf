// Saves under faults: every system call of a save fails in turn, and the record on the disk
// is the old one or the new one, byte for byte, with nothing left beside it; the next save
// works. Every call of the opening fails in turn too, and the saved look survives the start.
#include <gtest/gtest.h>

#include <cstdio>

#include "look/SaveRecord.h"
#include "platform/adapters/TestFolders.h"
#include "platform/store/FileStore.h"
#include "platform/store/RecordJson.h"
#include "saves/FaultyFileCalls.h"

namespace kavela {
namespace {

using test::FaultPlan;
using test::ScopedFaults;

StoreValues look(const std::string& hair, std::size_t commentLength) {
  return {{"loadFlag", std::string("1")}, {"loadFlag2", std::string("1")}, {"dataHf_01", hair},
          {"dataTextl_01", std::string(commentLength, 'k')}, {"dataCV_01", true}};
}

std::vector<std::string> entriesOf(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class SaveFaultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setDebugLogCapture(true);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { setDebugLogCapture(false); }

  // Writes `values` with the real calls; returns the bytes on disk.
  std::string saveForReal(const StoreValues& values) {
    FileStore store(folder);
    StoreRecord& record = store.open(SaveRecord::kStoreName);
    for (const auto& [key, value] : values) std::visit([&, &key = key](const auto& v) { set(record, key, v); }, value);
    EXPECT_TRUE(record.flush());
    return test::readFile(file);
  }
  static void set(StoreRecord& r, const std::string& key, const std::string& v) { r.setText(key, v); }
  static void set(StoreRecord& r, const std::string& key, bool v) { r.setBoolean(key, v); }

  // The calls one save makes.
  int callsOfASave(const StoreValues& values) {
    FileStore store(folder);
    StoreRecord& record = store.open(SaveRecord::kStoreName);
    for (const auto& [key, value] : values) std::visit([&, &key = key](const auto& v) { set(record, key, v); }, value);
    ScopedFaults counting(FaultPlan{});
    EXPECT_TRUE(record.flush());
    return test::faultPlan().calls;
  }

  test::TempFolder temp;
  std::filesystem::path folder = temp / "kavela";
  std::filesystem::path file = folder / "kavelaData.json";
};

TEST_F(SaveFaultTest, EveryCallOfASaveFailingLeavesTheOldRecordOrTheNewOneAndTheNextSaveWorks) {
  // A comment long enough that a write may be cut short and go on.
  const StoreValues oldLook = look("h02f", 10), newLook = look("h05f", 300000), nextLook = look("h07f", 20);
  const std::string newBytes = encodeRecord(newLook);
  saveForReal(oldLook);
  const int calls = callsOfASave(oldLook);
  ASSERT_GE(calls, 8);
  int faults = 0;
  for (auto kind : {FaultPlan::Kind::error, FaultPlan::Kind::shortWrite})
    for (int error : {EIO, ENOSPC, EDQUOT})
      for (int failAt = 1; failAt <= calls + 1; ++failAt) {
        const std::string oldBytes = saveForReal(oldLook);
        FileStore store(folder);
        StoreRecord& record = store.open(SaveRecord::kStoreName);
        for (const auto& [key, value] : newLook) std::visit([&, &key = key](const auto& v) { set(record, key, v); }, value);
        bool flushed;
        const char* failed;
        {
          ScopedFaults faulty(FaultPlan{failAt, kind, error});
          flushed = record.flush();
          failed = test::faultPlan().failed;
        }
        SCOPED_TRACE(std::string("call ") + std::to_string(failAt) + " (" + (failed ? failed : "none") + ") " +
                     std::strerror(error) + (kind == FaultPlan::Kind::shortWrite ? ", writes cut short" : ""));
        faults += failed != nullptr;
        const std::string onDisk = test::readFile(file);
        EXPECT_TRUE(onDisk == oldBytes || onDisk == newBytes) << "the record on disk is neither the old nor the new one";
        if (flushed) { EXPECT_EQ(onDisk, newBytes) << "a save that said it worked left the old record"; }
        EXPECT_EQ(entriesOf(folder), std::vector<std::string>{"kavelaData.json"}) << "a file was left beside it";
        // The next save, with the disk well again, works.
        record.setText("dataHf_01", "h07f");
        record.setText("dataTextl_01", std::string(20, 'k'));
        EXPECT_TRUE(record.flush());
        EXPECT_EQ(test::readFile(file), encodeRecord(nextLook));
      }
  EXPECT_GT(faults, 2 * 3 * (calls - 1));
  std::printf("fault matrix: %d calls of a save, %d faults injected\n", calls, faults);
}

TEST_F(SaveFaultTest, EveryCallOfTheOpeningFailingKeepsTheSavedLookThroughTheStart) {
  const std::string saved = saveForReal(look("h02f", 10));
  int openingCalls;
  {
    FileStore store(folder);
    ScopedFaults counting(FaultPlan{});
    store.open(SaveRecord::kStoreName);
    openingCalls = test::faultPlan().calls;
  }
  ASSERT_GE(openingCalls, 4);
  for (int error : {EIO, EMFILE, EACCES})
    for (int failAt = 1; failAt <= openingCalls + 10; ++failAt) {
      test::writeFile(file, saved);
      FileStore store(folder);
      const char* failed;
      bool kept;
      {
        // The start as the game makes it, and a tune chosen in the study room.
        ScopedFaults faulty(FaultPlan{failAt, FaultPlan::Kind::error, error});
        SaveRecord record(store.open(SaveRecord::kStoreName));
        kept = record.record().keptOnDevice();
        record.writeDefaults();
        record.saveTune("MusicE");
        failed = test::faultPlan().failed;
      }
      SCOPED_TRACE(std::string("call ") + std::to_string(failAt) + " (" + (failed ? failed : "none") + ") " +
                   std::strerror(error));
      bool readingFailed = failAt <= openingCalls && std::string(failed) != "close";
      EXPECT_EQ(kept, readingFailed) << "a record that could not be read must be kept as it is";
      if (readingFailed) { EXPECT_EQ(test::readFile(file), saved); }
      // Whatever failed, the disk holds the saved look, with or without the new tune.
      FileStore next(folder);
      StoreRecord& reopened = next.open(SaveRecord::kStoreName);
      EXPECT_EQ(reopened.text("dataHf_01"), "h02f");
      EXPECT_EQ(reopened.text("loadFlag2"), "1");
    }
}

}  // namespace
}  // namespace kavela
