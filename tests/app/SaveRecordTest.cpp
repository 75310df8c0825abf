/*
 * Checks how the look and the tune are written to the save record and read back. The keys form two
 * groups, each with its own flag: loadFlag for the look and the tune, loadFlag2 for the colour
 * variants. writeDefaults fills groups that have no flag and sets none, saveLook sets both flags,
 * and load reads only flagged groups. A later run of the game is imitated by a second store made
 * from what the first one stored.
 */
#include "look/SaveRecord.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "look/CommentLength.h"
#include "platform/DebugLog.h"
#include "platform/store/FileStore.h"
#include "platform/store/MemoryStore.h"

namespace kavela {
namespace {

TEST(SaveRecord, DefaultsOfBothGroupsAndNoFlagOnAnEmptyRecord) {
  MemoryStore store;
  SaveRecord record(store.open("kavelaData"));
  record.writeDefaults();
  const auto& values = store.open("kavelaData").values();
  // 25 keys of the look and the tune and 6 colour variants; the flags are not among them. Each
  // group is flushed once, hence the two flushes below.
  EXPECT_EQ(values.size(), 31u);
  EXPECT_FALSE(values.count("loadFlag"));
  EXPECT_FALSE(values.count("loadFlag2"));
  EXPECT_EQ(std::get<std::string>(values.at("dataHf_01")), "h01f");
  EXPECT_EQ(std::get<std::string>(values.at("dataTextl_01")), "タップして文字を入力してね！");
  EXPECT_EQ(std::get<bool>(values.at("dataCV_01")), true);
  EXPECT_EQ(std::get<std::string>(values.at("dataMusicN_01")), "Music02");
  EXPECT_EQ(std::get<std::string>(values.at("dataCC_ShNo")), "cc1");
  EXPECT_EQ(store.flushCount(), 2);
}

// Until a look is saved every start finds the defaults it wrote before: it writes nothing
// (the first frame does not wait for a write and its syncs), and what it holds is unchanged.
TEST(SaveRecord, DefaultsAlreadyHeldAreNotWrittenAgain) {
  MemoryStore store;
  SaveRecord(store.open("kavelaData")).writeDefaults();
  ASSERT_EQ(store.flushCount(), 2);
  MemoryStore nextRun(store.stored());
  // Neither flag is set at this point, so only comparing the held values with the defaults can
  // spare the writes.
  SaveRecord again(nextRun.open("kavelaData"));
  again.writeDefaults();
  EXPECT_EQ(nextRun.flushCount(), 0);
  EXPECT_EQ(nextRun.open("kavelaData").values(), store.open("kavelaData").values());

  // One default missing (a record of an older game): its group is written, the other is not.
  MemoryStore::Records older = store.stored();
  // Belongs to the variants, so one flush is expected here instead of two.
  older["kavelaData"].erase("dataCC_TNo");
  MemoryStore olderRun(older);
  SaveRecord(olderRun.open("kavelaData")).writeDefaults();
  EXPECT_EQ(olderRun.flushCount(), 1);
  EXPECT_EQ(olderRun.open("kavelaData").text("dataCC_TNo"), "cc1");
}

// With loadFlag set the first group counts as saved and is left alone, even where keys are missing
// from it. The variants have no flag yet, so they get their defaults, but writing defaults does
// not flag them as saved.
TEST(SaveRecord, TuneSavedRecordGetsOnlyTheVariantDefaults) {
  MemoryStore store;
  StoreRecord& r = store.open("kavelaData");
  r.setText("loadFlag", "1");
  r.setText("dataHf_01", "h05f");
  r.setText("dataMusicN_01", "Music03");
  SaveRecord(r).writeDefaults();
  EXPECT_EQ(r.text("dataHf_01"), "h05f");
  EXPECT_EQ(r.text("dataMusicN_01"), "Music03");
  EXPECT_FALSE(r.has("dataOt_01"));  // group A not written again
  for (const char* key : {"dataCC_OtNo", "dataCC_OnNo", "dataCC_TNo", "dataCC_BNo", "dataCC_SoNo", "dataCC_ShNo"})
    EXPECT_EQ(r.text(key), "cc1") << key;
  EXPECT_FALSE(r.has("loadFlag2"));
}

TEST(SaveRecord, SavedLookRoundTripsExactlyWithEmptyCommentAndHiddenComment) {
  MemoryStore store;
  SaveRecord record(store.open("kavelaData"));
  record.writeDefaults();
  OutfitState look;
  look.dataHf = "h09f";
  look.dataHb = "h00b";
  // An empty comment is a value like any other; load must not take it for a missing key and bring
  // back the default text.
  look.dataText = "";
  look.dataCV = false;
  look.ccShFNo = "cc5";
  look.dataEyC = "white";
  record.saveLook(look);

  MemoryStore nextRun(store.stored());
  // Starts as the default look, so the values that differ can only have come from the record.
  OutfitState loaded;
  std::string tune = "Music02";
  SaveRecord(nextRun.open("kavelaData")).load(loaded, tune);
  EXPECT_EQ(loaded, look);
  EXPECT_EQ(tune, "Music02");
}

TEST(SaveRecord, SaveLookSetsBothFlagsAndLeavesTheTune) {
  MemoryStore store;
  StoreRecord& r = store.open("kavelaData");
  SaveRecord record(r);
  record.writeDefaults();
  // Saved before the look, to show that saving a look does not put the default tune back.
  record.saveTune("MusicE");
  record.saveLook(OutfitState{});
  EXPECT_EQ(r.text("loadFlag"), "1");
  EXPECT_EQ(r.text("loadFlag2"), "1");
  EXPECT_EQ(r.text("dataMusicN_01"), "MusicE");
}

TEST(SaveRecord, TuneSavedBeforeAnyLookLoadsDefaultLookAndTheTune) {
  MemoryStore store;
  SaveRecord first(store.open("kavelaData"));
  first.writeDefaults();
  // Saving a tune flags the first group. Its look keys still hold the defaults written before, so
  // the next run loads a default look together with the tune.
  first.saveTune("Music03");

  MemoryStore nextRun(store.stored());
  SaveRecord second(nextRun.open("kavelaData"));
  second.writeDefaults();
  OutfitState look;
  look.ccTFNo = "cc4";  // not loaded: group B has no flag, the field keeps what it holds
  std::string tune = "Music02";
  second.load(look, tune);
  EXPECT_EQ(tune, "Music03");
  EXPECT_EQ(look.dataHf, "h01f");
  EXPECT_EQ(look.ccTFNo, "cc4");
}

TEST(SaveRecord, MissingOrMistypedKeysOfAFlaggedGroupLoadTheirDefaults) {
  setDebugLogCapture(true);
  clearCapturedDebugLines();
  MemoryStore store;
  StoreRecord& r = store.open("kavelaData");
  r.setText("loadFlag", "1");
  r.setText("loadFlag2", "1");
  r.setText("dataHf_01", "h04f");
  r.setBoolean("dataT_01", true);   // wrong type
  r.setText("dataCV_01", "false");  // wrong type
  // The look and the tune start with values other than the defaults. Seeing b01 and Music02
  // afterwards shows that load wrote the defaults over them, and did not just leave the fields
  // alone.
  OutfitState look;
  look.dataB = "b07";
  look.dataCV = false;
  std::string tune = "MusicE";
  SaveRecord(r).load(look, tune);
  EXPECT_EQ(look.dataHf, "h04f");
  EXPECT_EQ(look.dataT, "t01");
  EXPECT_EQ(look.dataB, "b01");
  EXPECT_TRUE(look.dataCV);
  EXPECT_EQ(look.ccOtFNo, "cc1");
  EXPECT_EQ(tune, "Music02");
  bool named = false;
  // A key of the wrong type is not passed over in silence: its name must appear in the debug log.
  for (auto& line : capturedDebugLines()) named |= line.find("dataT_01") != std::string::npos;
  EXPECT_TRUE(named);
  setDebugLogCapture(false);
}

// A flag counts only as the text "1": other texts do not set it, nor does the boolean true.
TEST(SaveRecord, OnlyTheTextOneSetsAFlag) {
  for (auto [value, set] : {std::pair<const char*, bool>{"1", true}, {"0", false}, {"", false}, {"true", false}}) {
    MemoryStore store;
    StoreRecord& r = store.open("kavelaData");
    r.setText("loadFlag", value);
    EXPECT_EQ(SaveRecord(r).lookFlag(), set) << value;
  }
  MemoryStore store;
  StoreRecord& r = store.open("kavelaData");
  r.setBoolean("loadFlag", true);
  EXPECT_FALSE(SaveRecord(r).lookFlag());
}

// The longest comment the game keeps, of the bytes the record's JSON makes longest, is
// always saved on the disk and read back as it was.
TEST(SaveRecord, TheLongestCommentIsAlwaysSavedAndLoadedBack) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("kavela-longest-" + std::to_string(::getpid()));
  OutfitState look;
  // Six characters of JSON for each byte of the comment, so the record is as large as a comment
  // can make it. The store must have room for that.
  look.dataText = std::string(kLongestComment, '\x01');  // each byte written as \u0001
  {
    // The block ends this store's life before the next one opens the same folder, so the comment
    // has to come back from the disk.
    FileStore store(folder);
    SaveRecord record(store.open(SaveRecord::kStoreName));
    record.saveLook(look);
    EXPECT_TRUE(store.open(SaveRecord::kStoreName).flush()) << "the store refused the record";
  }
  FileStore nextStart(folder);
  SaveRecord record(nextStart.open(SaveRecord::kStoreName));
  OutfitState loaded;
  std::string tune;
  record.load(loaded, tune);
  EXPECT_EQ(loaded.dataText, look.dataText);
  std::filesystem::remove_all(folder);
}

TEST(SaveRecord, ASavedCommentLongerThanTheGameKeepsIsRefusedWithALine) {
  setDebugLogCapture(true);
  clearCapturedDebugLines();
  MemoryStore store;
  OutfitState look;
  look.dataHf = "h03f";
  look.dataText = std::string(kLongestComment + 1, 'x');
  // saveLook writes the comment in full; the limit is applied on loading. There only the comment
  // falls back to its default, and a debug line gives its length.
  SaveRecord(store.open(SaveRecord::kStoreName)).saveLook(look);
  OutfitState loaded;
  std::string tune;
  SaveRecord(store.open(SaveRecord::kStoreName)).load(loaded, tune);
  EXPECT_EQ(loaded.dataText, OutfitState{}.dataText);
  EXPECT_EQ(loaded.dataHf, "h03f") << "the rest of the look is loaded";
  bool said = false;
  for (const std::string& line : capturedDebugLines())
    said |= line.find("dataTextl_01 is " + std::to_string(kLongestComment + 1) + " bytes long") != std::string::npos;
  EXPECT_TRUE(said);
  setDebugLogCapture(false);
}

}  // namespace
}  // namespace kavela
