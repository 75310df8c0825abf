// Looks from outside the game: the JSON our photos carry, read back key by key against the
// game's vocabulary, and photos or files that carry no look or a damaged one.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <nlohmann/json.hpp>

#include "look/CommentLength.h"
#include "look/LookFile.h"
#include "look/LookJson.h"
#include "platform/photos/PngFile.h"

namespace kavela::testing {
namespace {

// The comment mixes quotes with multi-byte text, so a writer that fails to escape the one or
// spoils the other is caught. Values such as h09f, false and cc5 differ from the defaults h01f,
// true and cc1: a key lost on the way would come back as its default and break the comparison.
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

// One value put into an otherwise good look, and the key the refusal has to name.
struct Damage {
  const char* key;
  nlohmann::json value;  // the value given to the key
  const char* named;     // what the error names
};

TEST(LookFile, EveryKeyMustHoldAValueTheHeroineCanWear) {
  // Most rows give a known key a value outside its vocabulary or of the wrong JSON type; h01f, for
  // one, is a front hair style given to the back hair. Null is refused too, unlike a key that is
  // left out. The last row's keys are not in the look at all, so they are added to it, and the
  // empty one is named by a pair of quotes.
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
    // Parsed afresh for each case, so that the one changed key is the only possible reason for the
    // refusal.
    nlohmann::json json = nlohmann::json::parse(lookAsJson(aLook()));
    json[c.key] = c.value;
    std::string error;
    EXPECT_FALSE(lookFromJson(json.dump(), error)) << c.key << " = " << c.value;
    EXPECT_NE(error.find(c.named), std::string::npos) << error;
    // The message has to stay on a single line, whatever the value was.
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

TEST(LookFile, AnythingButAJsonObjectIsRefusedAndTheRecordsOtherKeysAreIgnored) {
  std::string error;
  // The first two and the one without its closing brace do not parse. The array, the string and
  // null are valid JSON but no objects, which takes a check of its own after parsing.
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
  // Leaving a key out is no error: the two keys given are laid over a default OutfitState, and an
  // empty object gives that default look whole.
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

// Gives each test a folder of its own to put photos and files in, and removes it with all it holds
// afterwards, so names such as damaged.png can be used again by the next test.
class LookFiles : public ::testing::Test {
 protected:
  // The process id keeps test programs that run at the same time out of each other's folders.
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("kavela-lookfile-" + std::to_string(::getpid()));
  void SetUp() override { std::filesystem::create_directories(folder); }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // Writes a 4 x 4 picture carrying the given text as its look and returns its path. The text is
  // not checked here, so a test can store a damaged look in a sound picture. The refusals by size
  // further down count on the 4 x 4.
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
    // Binary mode keeps the bytes as given. The stream is a temporary that closes at the end of
    // the statement, so the file is complete before its path is returned.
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
  // Half of the JSON text has lost its closing brace, so the picture is sound but its look cannot
  // be parsed. The photo named unknown.png is the other way round: good JSON with a hair style
  // that does not exist.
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
    // rfind with position 0 matches only at the start, so the message must begin with the path.
    EXPECT_EQ(error.rfind(path, 0), 0u) << "the error names the file: " << error;
  }
}

TEST(LookFile, ACommentLongerThanTheGameKeepsIsRefused) {
  OutfitState look = aLook();
  // The last character takes three bytes in UTF-8, so the text is exactly kLongestComment bytes
  // long. The limit counts bytes, not characters, and the longest comment itself is still allowed.
  look.dataText = std::string(kLongestComment - 3, 'x') + "あ";  // the longest, ending on a whole character
  std::string error;
  auto kept = lookFromJson(lookAsJson(look), error);
  ASSERT_TRUE(kept) << error;
  EXPECT_EQ(kept->dataText.size(), kLongestComment);
  // A single byte over the limit is refused, not cut off, and the message gives the actual length.
  look.dataText += "x";
  EXPECT_FALSE(lookFromJson(lookAsJson(look), error));
  EXPECT_NE(error.find("the comment is " + std::to_string(kLongestComment + 1) + " bytes long"), std::string::npos) << error;
}

// The chunks of a PNG file, to damage one and put the file together again.
struct Chunk {
  std::string type, body;
  bool keepCrc = true;  // false: the chunk keeps the CRC it had before its body was changed
  // Held in the file's own byte order: it is copied in and out as it is, without ntohl or htonl.
  uint32_t crc = 0;
};

// Splits a complete PNG into its chunks. The walk starts after the 8-byte signature, and each
// chunk takes 12 bytes besides its body: length, type and CRC, 4 each. The header's body has 13
// bytes, so the second chunk starts at 8 + 12 + 13 = 33. Lengths are taken at their word, so only
// an undamaged file may be passed in.
std::vector<Chunk> chunksOf(const std::string& png) {
  std::vector<Chunk> chunks;
  for (size_t at = 8; at + 12 <= png.size();) {
    uint32_t length;
    std::memcpy(&length, png.data() + at, 4);
    length = ntohl(length);
    Chunk c{png.substr(at + 4, 4), png.substr(at + 8, length)};
    std::memcpy(&c.crc, png.data() + at + 8 + length, 4);
    chunks.push_back(c);
    at += 12 + length;
  }
  return chunks;
}

// Puts the chunks together again behind a signature. The length is always taken from the body as
// it is now, and the CRC is made anew over type and body unless keepCrc is false. A changed body
// therefore gives a well-formed chunk, and a CRC error only where a case asks for one.
std::string pngOf(const std::vector<Chunk>& chunks) {
  std::string png = "\x89PNG\r\n\x1a\n";
  for (const Chunk& c : chunks) {
    uint32_t length = htonl(uint32_t(c.body.size()));
    png.append(reinterpret_cast<const char*>(&length), 4);
    png += c.type + c.body;
    std::string typed = c.type + c.body;
    uint32_t crc = c.keepCrc ? htonl(uint32_t(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), uInt(typed.size())))) : c.crc;
    png.append(reinterpret_cast<const char*>(&crc), 4);
  }
  return png;
}

// Overwrites four bytes in place; the string must already reach at least to at + 4.
void putBigEndian(std::string& s, size_t at, uint32_t v) {
  v = htonl(v);
  std::memcpy(s.data() + at, &v, 4);
}

struct Damaged {
  const char* name;
  // Takes the chunks by value, so a case can change its copy without touching the next one.
  std::function<std::string(std::vector<Chunk>)> damage;
  const char* said;  // what the refusal names
};

TEST_F(LookFiles, DamagedPicturesAreRefusedWithWhatIsWrong) {
  std::ifstream in(photo("good.png", lookAsJson(aLook())), std::ios::binary);
  const std::string good{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Returns the first chunk of the type by reference, so that changes land in the case's list. The
  // type must be present, as the result of the search is dereferenced unchecked.
  auto chunk = [](std::vector<Chunk>& cs, const char* type) -> Chunk& {
    return *std::find_if(cs.begin(), cs.end(), [&](const Chunk& c) { return c.type == type; });
  };
  // The CRC cases keep the old CRC; the size and pixel format cases let pngOf make a new one, so
  // the reader gets past the CRC and has to refuse the value itself. Cutting 30 bytes takes the 12
  // of IEND and 18 before it. Offset 8 + 25 is the length field of the second chunk: 8 bytes of
  // signature, then the header chunk of 12 + 13.
  const Damaged cases[] = {
      {"a wrong CRC on the text chunk", [&](auto cs) { chunk(cs, "iTXt").body[20] ^= 1; chunk(cs, "iTXt").keepCrc = false; return pngOf(cs); }, "iTXt chunk"},
      {"a wrong CRC on the header", [&](auto cs) { chunk(cs, "IHDR").body[3] ^= 1; chunk(cs, "IHDR").keepCrc = false; return pngOf(cs); }, "IHDR chunk"},
      {"a wrong CRC on the image data", [&](auto cs) { chunk(cs, "IDAT").body[5] ^= 1; chunk(cs, "IDAT").keepCrc = false; return pngOf(cs); }, "IDAT chunk"},
      {"cut short in the image data", [&](auto cs) { std::string p = pngOf(cs); return p.substr(0, p.size() - 30); }, "cut short"},
      {"cut short before IEND", [&](auto cs) { cs.pop_back(); return pngOf(cs); }, "cut short"},
      {"no image data", [&](auto cs) { std::erase_if(cs, [](const Chunk& c) { return c.type == "IDAT"; }); return pngOf(cs); }, "IDAT"},
      {"a width of zero", [&](auto cs) { putBigEndian(chunk(cs, "IHDR").body, 0, 0); return pngOf(cs); }, "size 0 x 4"},
      {"an absurd height", [&](auto cs) { putBigEndian(chunk(cs, "IHDR").body, 4, 0x7fffffff); return pngOf(cs); }, "size 4 x 2147483647"},
      {"no header first", [&](auto cs) { std::swap(cs[0], cs[1]); return pngOf(cs); }, "IHDR"},
      {"an unknown pixel format", [&](auto cs) { chunk(cs, "IHDR").body[8] = 3; return pngOf(cs); }, "pixel format"},
      {"a chunk longer than the file", [&](auto cs) { std::string p = pngOf(cs); putBigEndian(p, 8 + 25, 0x7ffffff0); return p; }, "runs past the end"},
  };
  std::string again;
  // The undamaged photo goes through the same splitting and joining first. Were it refused, the
  // refusals below would prove nothing about the damage.
  ASSERT_TRUE(readLookFile(file("again.png", pngOf(chunksOf(good))), again)) << "put together again, a good photo: " << again;
  for (const Damaged& c : cases) {
    std::string path = file("damaged.png", c.damage(chunksOf(good)));
    std::string error;
    EXPECT_FALSE(readLookFile(path, error)) << c.name;
    EXPECT_NE(error.find(c.said), std::string::npos) << c.name << ": " << error;
    EXPECT_NE(error.find("the picture is refused"), std::string::npos) << c.name << ": " << error;
  }
}

TEST_F(LookFiles, WhatStandsAtALookPathThatIsNoFileIsNamed) {
  // Reading blindly would hang here: opening a FIFO that has no writer waits for one, and
  // /dev/zero never ends. The kind of thing at the path has to be found out before it is read.
  const std::string fifo = (folder / "fifo").string(), dangling = (folder / "dangling").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  std::filesystem::create_symlink(folder / "gone.json", dangling);
  const std::pair<std::string, std::string> cases[] = {
      {(folder / "missing.json").string(), ": no such file"},
      {fifo, " is a FIFO"},
      {folder.string(), " is a folder"},
      {"/dev/zero", " is a character device"},
      {dangling, " is a link to nothing"},
  };
  for (const auto& [path, said] : cases) {
    std::string error;
    EXPECT_FALSE(readLookFile(path, error)) << path;
    // The whole message is compared, so nothing may be added before the path or after the reason.
    EXPECT_EQ(error, path + said);
  }
}

}  // namespace
}  // namespace kavela::testing
