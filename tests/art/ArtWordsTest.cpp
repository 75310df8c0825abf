/*
 * Checks how the Japanese words drawn in the game's art are replaced by English ones. The language
 * is picked from environment values, and ArtWords then swaps the texts of an SVG sheet by a table
 * of words before the sheet is drawn. The tests go from the choice of language, through the
 * replacement in a string, to the table shipped with the art and a small library written to a
 * temporary folder and rendered.
 */
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/ArtLibrary.h"
#include "platform/Drawing.h"
#include "platform/text/ArtWords.h"

namespace kavela {
namespace {

namespace fs = std::filesystem;

// Read as binary so that the bytes stay as they are on disk. A file that cannot be opened gives an
// empty string.
std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// True for a text with kana or kanji (U+3040..U+9FFF), the words the table must cover.
bool hasJapanese(const std::string& text) {
  // Written as i + 2 < size() because size() - 2 would wrap round to a huge number for a text
  // shorter than two bytes.
  for (size_t i = 0; i + 2 < text.size(); ++i) {
    // Plain char may be signed, and a byte such as 0xE3 would then be negative and match nothing
    // below.
    unsigned char a = text[i], b = text[i + 1];
    // Tests the first bytes of a three-byte UTF-8 character: タ is E3 82 BF and matches. E3 80 is
    // left out, so the punctuation before U+3040 does not count as a word. Stepping byte by byte
    // is harmless, since later bytes of a character lie below 0xC0.
    if ((a == 0xE3 && b >= 0x81) || (a >= 0xE4 && a <= 0xE9)) return true;
  }
  return false;
}

// The values are tried in the order language, lcAll, lcMessages, lang, and null and empty both
// mean unset. Of a list only the first entry decides: "ja:en" gives Japanese, while "fr:ja" gives
// English even with a Japanese lang.
TEST(ArtLanguage, FollowsTheEnvironmentAsGettextDoes) {
  struct Case {
    const char *language, *lcAll, *lcMessages, *lang;
    ArtLanguage expected;
  } cases[] = {
      {nullptr, nullptr, nullptr, "ja_JP.UTF-8", ArtLanguage::Japanese},
      {nullptr, nullptr, nullptr, "en_GB.UTF-8", ArtLanguage::English},
      {nullptr, nullptr, nullptr, "de_DE.UTF-8", ArtLanguage::English},
      {nullptr, nullptr, nullptr, "C.UTF-8", ArtLanguage::English},
      {nullptr, nullptr, nullptr, nullptr, ArtLanguage::English},
      {nullptr, "ja_JP.UTF-8", nullptr, "en_US.UTF-8", ArtLanguage::Japanese},
      {nullptr, "", "ja_JP.UTF-8", "en_US.UTF-8", ArtLanguage::Japanese},
      {"ja:en", nullptr, nullptr, "en_US.UTF-8", ArtLanguage::Japanese},
      {"fr:ja", nullptr, nullptr, "ja_JP.UTF-8", ArtLanguage::English},
      {"", nullptr, nullptr, "ja_JP.UTF-8", ArtLanguage::Japanese},
  };
  // Null values are printed as "-", because a null character pointer must not be streamed.
  for (const Case& c : cases)
    EXPECT_EQ(artLanguageOf(c.language, c.lcAll, c.lcMessages, c.lang), c.expected)
        << (c.language ? c.language : "-") << " " << (c.lcAll ? c.lcAll : "-") << " " << (c.lang ? c.lang : "-");
}

TEST(ArtWords, TranslatesTheWordsOfTextElementsOnly) {
  // The entry "id" would damage the id attribute if the replacement ran over the whole markup. A
  // text must match a word completely, so スタート！ stays, and the & of a replacement is escaped to
  // keep the SVG well formed.
  ArtWords words({{"スタート", "Start"}, {"つぎへ", "Next & on"}, {"id", "never"}});
  std::string svg =
      "<g id=\"startButton\"><text x=\"0\" font-family=\"MotoyaLMaru\">スタート</text>"
      "<text><tspan x=\"1\">つぎへ</tspan></text><textPath>スタート</textPath>"
      "<text>スタート！</text><desc>スタート</desc><text/></g>";
  EXPECT_EQ(words.translate(svg),
            "<g id=\"startButton\"><text x=\"0\" font-family=\"MotoyaLMaru\">Start</text>"
            "<text><tspan x=\"1\">Next &amp; on</tspan></text><textPath>スタート</textPath>"
            "<text>スタート！</text><desc>スタート</desc><text/></g>");
  EXPECT_EQ(ArtWords().translate(svg), svg);
  // A word of one sheet alone.
  ArtWords scoped({{"いろ", "Colour"}, {"HowToPlay|いろ", "Col."}});
  // A key of the form sheet|word wins over the plain word on that sheet. Other sheets still get
  // the plain one.
  EXPECT_EQ(scoped.translate("<text>いろ</text>", "HowToPlay"), "<text>Col.</text>");
  EXPECT_EQ(scoped.translate("<text>いろ</text>", "ToolBar"), "<text>Colour</text>");
}

// Every Japanese word drawn in the game's art has its English: a new sheet's labels must be
// added to the table.
TEST(ArtWords, TheTableCoversEveryJapaneseWordOfTheArt) {
  ArtWords english = ArtWords::forLanguage(ArtLibrary::defaultDir(), ArtLanguage::English);
  ASSERT_FALSE(english.empty());
  // Counted so that an empty or wrong folder cannot pass as a table that covers everything.
  int sheets = 0;
  for (auto& entry : fs::directory_iterator(ArtLibrary::defaultDir())) {
    if (entry.path().extension() != ".svg") continue;
    ++sheets;
    for (auto& [text, count] : ArtWords::textsOf(readAll(entry.path())))
      if (hasJapanese(text))
        EXPECT_TRUE(english.words().count(text)) << entry.path().filename() << ": \"" << text << "\" has no English";
  }
  EXPECT_GT(sheets, 10);
  EXPECT_TRUE(ArtWords::forLanguage(ArtLibrary::defaultDir(), ArtLanguage::Japanese).empty());
}

// A sheet loaded in English draws the English words: the same drawing, narrower.
TEST(ArtWords, ALibraryInEnglishDrawsTheEnglishWords) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("kavela-words-" + std::to_string(::getpid()));
  fs::create_directories(dir / "words");
  std::ofstream(dir / "Sign.svg")
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 640 960\"><g id=\"sign\">"
         "<text x=\"20\" y=\"100\" font-size=\"40\" fill=\"#000\">あいうえおかきくけこ</text></g></svg>";
  std::ofstream(dir / "Sign.json") << R"({"symbols": {"Sign": {"items": [{"art": "sign"}]}}})";
  std::ofstream(dir / "words" / "english.json") << R"({"// about": "a note", "あいうえおかきくけこ": "Hi"})";
  // The language is set before the library is made, because the words are replaced when a sheet is
  // loaded. The width is returned as a number, so nothing refers to the library once it is gone.
  auto widthIn = [&](ArtLanguage language) {
    setArtLanguage(language);
    ArtLibrary art(dir.string());
    const Drawing* d = art.symbol("Sign").items.at(0).drawing;
    return d->sheet().renderCropped(d->id(), 1.0).surface.width();
  };
  int japanese = widthIn(ArtLanguage::Japanese), english = widthIn(ArtLanguage::English);
  fs::remove_all(dir);
  // Ten full-width characters at size 40 take about 400 pixels, and "Hi" takes a small part of
  // that. The lower bound of 20 rules out an empty drawing.
  EXPECT_GT(japanese, 300);
  EXPECT_GT(english, 20);
  EXPECT_LT(english, japanese / 3);
}

}  // namespace
}  // namespace kavela
