// Power cut at every step of a save and of a photo: what the disk kept (the synced part only)
// is what the next start finds. The record is always the old look or the new one, and a photo
// is whole or absent, and so is the draft a closed window keeps. Each test prints how many
// steps it cut.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "look/LookDraft.h"
#include "look/LookJson.h"
#include "look/SaveRecord.h"
#include "platform/DebugLog.h"
#include "platform/MainQueue.h"
#include "platform/adapters/TestFolders.h"
#include "platform/photos/FilePhotoLibrary.h"
#include "platform/photos/PngFile.h"
#include "platform/store/FileStore.h"
#include "saves/PowerLossDisk.h"

namespace kavela {
namespace {

using test::PowerLossDisk;

OutfitState oldLook() {
  OutfitState look;
  look.dataHf = "h03f";
  look.dataText = "きのうのコーデ";
  return look;
}

OutfitState newLook() {
  OutfitState look;
  look.dataHf = "h09f";
  look.dataT = "t00";
  look.dataCV = false;
  look.dataText = std::string(20000, 'x') + "きょうのコーデ";  // a record of many writes' worth
  return look;
}

// The game's start on what a cut left: the store opens the record, the defaults are written
// where missing, the hub loads the look.
OutfitState startOn(const std::filesystem::path& folder, bool& badRecord) {
  setDebugLogCapture(true);
  clearCapturedDebugLines();
  FileStore store(folder);
  SaveRecord record(store.open(SaveRecord::kStoreName));
  record.writeDefaults();
  OutfitState look;
  std::string tune;
  record.load(look, tune);
  badRecord = test::logged("kavelaData.json ");
  setDebugLogCapture(false);
  return look;
}

// A first run that saved the old look, synced before the power goes.
void saveOldLook(const std::filesystem::path& folder) {
  FileStore store(folder);
  SaveRecord record(store.open(SaveRecord::kStoreName));
  record.writeDefaults();
  record.saveLook(oldLook());
}

TEST(PowerLoss, ASaveCutAtAnyStepLeavesTheOldLookOrTheNewOne) {
  test::TempFolder temp;
  const std::filesystem::path folder = temp / "kavela";
  saveOldLook(folder);
  std::vector<PowerLossDisk::Image> images;
  {
    FileStore store(folder);
    SaveRecord record(store.open(SaveRecord::kStoreName));
    PowerLossDisk disk({folder});
    record.saveLook(newLook());  // the back button's save
    images = disk.images();
  }
  ASSERT_GT(images.size(), 5u) << "the save made no calls through the disk";
  int olds = 0, news = 0;
  for (size_t k = 0; k < images.size(); ++k) {
    const std::filesystem::path after = temp / ("cut-" + std::to_string(k));
    PowerLossDisk::restore(images[k], after);
    bool bad = false;
    const OutfitState look = startOn(after / "kavela", bad);
    EXPECT_FALSE(bad) << "cut after call " << k << " (" << images[k].after << "): the start found a bad record";
    const bool isOld = lookAsJson(look) == lookAsJson(oldLook()), isNew = lookAsJson(look) == lookAsJson(newLook());
    EXPECT_TRUE(isOld || isNew) << "cut after call " << k << " (" << images[k].after << "): neither look";
    olds += isOld;
    news += isNew;
  }
  bool bad = false;
  EXPECT_EQ(lookAsJson(startOn(temp / ("cut-" + std::to_string(images.size() - 1)) / "kavela", bad)), lookAsJson(newLook()))
      << "a save that returned is on the disk for good";
  std::printf("power loss: a save cut at %zu steps (before its first call and after each of its %zu): %d left the old "
              "look, %d the new one\n",
              images.size(), images.size() - 1, olds, news);
}

// The draft a closed window keeps beside the record: whole or absent at every step, and the
// record it stands beside keeps the saved look.
TEST(PowerLoss, ADraftCutAtAnyStepIsWholeOrAbsentAndTheRecordKeepsItsLook) {
  test::TempFolder temp;
  const std::filesystem::path folder = temp / "kavela";
  saveOldLook(folder);
  std::vector<PowerLossDisk::Image> images;
  {
    FileStore store(folder);
    LookDraft draft(store);
    PowerLossDisk disk({folder});
    draft.keep(newLook());  // the window closes in the dressing room
    images = disk.images();
  }
  ASSERT_GT(images.size(), 5u);
  int absent = 0, whole = 0;
  for (size_t k = 0; k < images.size(); ++k) {
    const std::filesystem::path after = temp / ("cut-" + std::to_string(k));
    PowerLossDisk::restore(images[k], after);
    bool bad = false;
    EXPECT_EQ(lookAsJson(startOn(after / "kavela", bad)), lookAsJson(oldLook())) << "cut after call " << k;
    EXPECT_FALSE(bad) << "cut after call " << k << ": the start found a bad record";
    setDebugLogCapture(true);
    clearCapturedDebugLines();
    FileStore store(after / "kavela");
    std::optional<OutfitState> kept = LookDraft(store).look();
    EXPECT_FALSE(test::logged("kavelaDraft.json ")) << "cut after call " << k << " (" << images[k].after << "): a bad draft";
    setDebugLogCapture(false);
    EXPECT_TRUE(!kept || lookAsJson(*kept) == lookAsJson(newLook())) << "cut after call " << k << ": a draft not whole";
    absent += !kept;
    whole += kept.has_value();
    if (k + 1 == images.size()) EXPECT_TRUE(kept) << "a draft kept is on the disk for good";
  }
  std::printf("power loss: a draft cut at %zu steps (before its first call and after each of its %zu): %d left it "
              "absent, %d whole\n",
              images.size(), images.size() - 1, absent, whole);
}

Bitmap aPicture() {
  Bitmap picture(64, 96, 0xffffffff);
  for (size_t i = 0; i < picture.pixels.size(); i += 7) picture.pixels[i] = 0xff336699;
  return picture;
}

TEST(PowerLoss, APhotoCutAtAnyStepIsWholeOrAbsent) {
  test::TempFolder temp;
  const std::filesystem::path folder = temp / "Kavela";
  std::filesystem::create_directories(folder);
  const auto taken = std::chrono::system_clock::from_time_t(1798000000);
  const std::string look = lookAsJson(newLook());
  {
    FilePhotoLibrary earlier(folder, [&] { return taken; });
    earlier.add(aPicture(), lookAsJson(oldLook()), nullptr, nullptr);
    FilePhotoLibrary::waitUntilWritten();
  }
  std::vector<PowerLossDisk::Image> images;
  {
    PowerLossDisk disk({folder});
    FilePhotoLibrary library(folder, [&] { return taken; });
    library.add(aPicture(), look, nullptr, nullptr);
    FilePhotoLibrary::waitUntilWritten();
    images = disk.images();
  }
  MainQueue::current().drain();
  ASSERT_GT(images.size(), 5u);
  int absent = 0, whole = 0;
  for (size_t k = 0; k < images.size(); ++k) {
    const std::filesystem::path after = temp / ("cut-" + std::to_string(k));
    PowerLossDisk::restore(images[k], after);
    FilePhotoLibrary nextStart(after / "Kavela");
    int photos = 0;
    for (const auto& e : std::filesystem::directory_iterator(after / "Kavela")) {
      const std::string name = e.path().filename().string();
      if (name[0] == '.') continue;  // a temporary file, swept once stale
      ++photos;
      std::ifstream in(e.path(), std::ios::binary);
      const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      std::string error;
      auto text = readPngText(bytes, kLookKeyword, error);
      EXPECT_TRUE(text) << "cut after call " << k << " (" << images[k].after << "): " << name << " " << error;
    }
    EXPECT_TRUE(photos == 1 || photos == 2) << "cut after call " << k << ": " << photos << " photos";
    absent += photos == 1;
    whole += photos == 2;
    if (k + 1 == images.size()) EXPECT_EQ(photos, 2) << "a photo written is on the disk for good";
  }
  std::printf("power loss: a photo cut at %zu steps (before its first call and after each of its %zu): %d left it "
              "absent, %d whole\n",
              images.size(), images.size() - 1, absent, whole);
}

}  // namespace
}  // namespace kavela
