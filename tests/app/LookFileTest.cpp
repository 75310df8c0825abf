// Looks from outside the game: the JSON our photos carry, read back key by key against the
// game's vocabulary, and photos or files that carry no look or a damaged one.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/LookFile.h"
#include "app/LookJson.h"
#include "platform/photos/PngFile.h"

namespace kavela::testing {
namespace {

OutfitState aLook() {
  OutfitState look;
  look.dataHf = "h09f";
  look.dataHb = "h00b";
  look.dataT = "t00";
  look.dataOn = "on04";
  look.dataSEs = "ses00L";
  look.wall = "w09";
  look.dataText = "ゆめかわ \"コーデ\"";
  look.dataCV = false;
  look.dataHrC = "white";
  look.ccShFNo = "cc5";
  return look;
}

TEST(LookFile, TheJsonOfALookReadsBackAsTheSameLook) {
  std::string error;
  auto look = lookFromJson(lookAsJson(aLook()), error);
  ASSERT_TRUE(look) << error;
  EXPECT_TRUE(*look == aLook());
}

struct Damage {
  const char* key;
  nlohmann::json value;  // the value given to the key
  const char* named;     // what the error names
};

TEST(LookFile, EveryKeyMustHoldAValueTheHeroineCanWear) {
  const Damage cases[] = {
      {"dataHf_01", "h99f", "dataHf_01"},   {"dataHb_01", "h01f", "dataHb_01"},  {"dataT_01", "t11", "dataT_01"},
      {"dataSh_01", "sh11", "dataSh_01"},   {"dataEs_01", "eb01", "dataEs_01"},  {"dataEf2_01", "efA00", "dataEf2_01"},
      {"dataSEb_01", "eb01", "dataSEb_01"}, {"dataSEs_01", "ses99", "dataSEs_01"}, {"wall_01", "wFh", "wall_01"},
      {"wall_01", "w10", "wall_01"},        {"dataSkC_01", "pink", "dataSkC_01"}, {"dataCC_TNo", "cc6", "dataCC_TNo"},
      {"dataCC_ShNo", 3, "dataCC_ShNo"},    {"dataCV_01", "true", "dataCV_01"},   {"dataTextl_01", 7, "dataTextl_01"},
      {"dataMth_01", nullptr, "dataMth_01"}, {"dataCV_01", nullptr, "dataCV_01"},
      {"dataOt", "ot01", "dataOt"},  {"dataot_01", "ot01", "dataot_01"},  {"", "ot01", "\"\""},
  };
  for (const Damage& c : cases) {
    nlohmann::json json = nlohmann::json::parse(lookAsJson(aLook()));
    json[c.key] = c.value;
    std::string error;
    EXPECT_FALSE(lookFromJson(json.dump(), error)) << c.key << " = " << c.value;
    EXPECT_NE(error.find(c.named), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

TEST(LookFile, AnythingButAJsonObjectIsRefusedAndTheRecordsOtherKeysAreIgnored) {
  std::string error;
  for (const char* bad : {"", "{", "[]", "\"look\"", "{\"dataHf_01\": \"h01f\"", "null"})
    EXPECT_FALSE(lookFromJson(bad, error)) << bad;
  nlohmann::json json = nlohmann::json::parse(lookAsJson(aLook()));
  json["dataMusicN_01"] = "Music03";  // a copy of the save record reads as its look
  json["loadFlag"] = "1";
  json["loadFlag2"] = "1";
  auto look = lookFromJson(json.dump(), error);
  ASSERT_TRUE(look) << error;
  EXPECT_TRUE(*look == aLook());
}

// A look written by hand names what it changes; the rest is the first-run look.
TEST(LookFile, KeysLeftOutTakeTheFirstRunLooksValues) {
  std::string error;
  auto two = lookFromJson(R"({"dataHf_01": "h09f", "dataCV_01": false})", error);
  ASSERT_TRUE(two) << error;
  OutfitState expected;
  expected.dataHf = "h09f";
  expected.dataCV = false;
  EXPECT_TRUE(*two == expected);
  auto none = lookFromJson("{}", error);
  ASSERT_TRUE(none) << error;
  EXPECT_TRUE(*none == OutfitState());
}

class LookFiles : public ::testing::Test {
 protected:
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("kavela-lookfile-" + std::to_string(::getpid()));
  void SetUp() override { std::filesystem::create_directories(folder); }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::string photo(const std::string& name, const std::string& look) {
    std::string path = (folder / name).string();
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    Bitmap picture(4, 4, 0xffffffff);
    std::string error;
    EXPECT_TRUE(writePng(fd, picture, look, error)) << error;
    ::close(fd);
    return path;
  }
  std::string file(const std::string& name, const std::string& bytes) {
    std::string path = (folder / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
};

TEST_F(LookFiles, APhotoOrAJsonFileGivesItsLook) {
  std::string error;
  auto fromPhoto = readLookFile(photo("Kavela 2026-12-24 00-00-00.png", lookAsJson(aLook())), error);
  ASSERT_TRUE(fromPhoto) << error;
  EXPECT_TRUE(*fromPhoto == aLook());
  auto fromJson = readLookFile(file("look.json", lookAsJson(aLook())), error);
  ASSERT_TRUE(fromJson) << error;
  EXPECT_TRUE(*fromJson == aLook());
}

TEST_F(LookFiles, PhotosWithoutALookDamagedOnesAndNoFilesAreRefusedByName) {
  std::string damaged = lookAsJson(aLook());
  damaged.resize(damaged.size() / 2);
  const std::string cases[] = {
      photo("plain.png", ""),
      photo("damaged.png", damaged),
      photo("unknown.png", "{\"dataHf_01\": \"h77f\"}"),
      file("cut.png", "\x89PNG\r\n\x1a\n\0\0"),
      file("not-a-look.txt", "hello"),
      (folder / "missing.png").string(),
      folder.string(),
  };
  for (const std::string& path : cases) {
    std::string error;
    EXPECT_FALSE(readLookFile(path, error)) << path;
    EXPECT_EQ(error.rfind(path, 0), 0u) << "the error names the file: " << error;
  }
}

}  // namespace
}  // namespace kavela::testing
