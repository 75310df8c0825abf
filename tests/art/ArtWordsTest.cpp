#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/ArtLibrary.h"
#include "platform/Drawing.h"
#include "platform/KeyHelp.h"
#include "platform/text/ArtWords.h"
#include "platform/text/Catalogue.h"
#include "platform/text/Language.h"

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

// The language chosen from the environment as gettext reads it, among the catalogues the
// game has (here English and Austrian German), Japanese being the art's own words.
TEST(ShownLanguage, FollowsTheEnvironmentAsGettextDoes) {
  struct Case {
    const char *language, *lcAll, *lcMessages, *lang;
    std::string expected;
  } cases[] = {
      {nullptr, nullptr, nullptr, "ja_JP.UTF-8", "ja"},
      {nullptr, nullptr, nullptr, "en_GB.UTF-8", "en"},
      {nullptr, nullptr, nullptr, "fr_FR.UTF-8", "en"},  // no French: English
      {nullptr, nullptr, nullptr, "de_AT.UTF-8@euro", "de_AT"},
      {nullptr, nullptr, nullptr, "de_DE.UTF-8", "en"},
      {nullptr, nullptr, nullptr, "C.UTF-8", "en"},
      {nullptr, nullptr, nullptr, nullptr, "en"},
      {nullptr, "ja_JP.UTF-8", nullptr, "en_US.UTF-8", "ja"},
      {nullptr, "", "ja_JP.UTF-8", "en_US.UTF-8", "ja"},
      {"ja:en", nullptr, nullptr, "en_US.UTF-8", "ja"},
      {"en", nullptr, nullptr, "ja_JP.UTF-8", "en"},
      {"fr:ja", nullptr, nullptr, "en_US.UTF-8", "ja"},  // French is missing, Japanese is next
      {"fr:de_AT", nullptr, nullptr, "ja_JP.UTF-8", "de_AT"},
      {"", nullptr, nullptr, "ja_JP.UTF-8", "ja"},
      {":", nullptr, nullptr, "ja_JP.UTF-8", "ja"},
  };
  auto has = [](const std::string& language) { return language == "en" || language == "de_AT"; };
  for (const Case& c : cases)
    EXPECT_EQ(shownLanguageOf(askedLanguages(c.language, c.lcAll, c.lcMessages, c.lang), has), c.expected)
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

// Every Japanese word drawn in the game's art, and every string of the game's own, has its
// English in the built catalogue: a new label must be added to po/en.po.
TEST(ArtWords, TheEnglishCatalogueCoversEveryJapaneseWordOfTheArt) {
  ArtWords english = ArtWords::forLanguage("en");
  ASSERT_FALSE(english.empty()) << "no catalogue at " << catalogueFile("en");
  int sheets = 0;
  for (auto& entry : fs::directory_iterator(ArtLibrary::defaultDir())) {
    if (entry.path().extension() != ".svg") continue;
    ++sheets;
    for (auto& [text, count] : ArtWords::textsOf(readAll(entry.path()))) {
      if (ArtWords::isJapanese(text)) {
        EXPECT_TRUE(english.words().count(text)) << entry.path().filename() << ": \"" << text << "\" has no English";
      }
    }
  }
  EXPECT_GT(sheets, 10);
  EXPECT_TRUE(ArtWords::forLanguage("ja").empty());
  EXPECT_TRUE(ArtWords::forLanguage("xx").empty());
  EXPECT_EQ(english.word("スタート"), "Start");
  EXPECT_EQ(english.words().at("HowToPlay|いろ"), "Hue");  // a word of one sheet, by its context
  EXPECT_EQ(english.word("まだ ない ことば"), "まだ ない ことば");
}

// The game's own strings follow the language shown.
TEST(ArtWords, TheGamesStringsFollowTheLanguageShown) {
  setShownLanguage("en");
  EXPECT_TRUE(KeyHelp().text().starts_with("Tab / Shift+Tab  choose in order\n"));
  setShownLanguage("ja");
  EXPECT_TRUE(KeyHelp().text().starts_with("Tab / Shift+Tab　じゅんばんに"));
}

// The key list names every key the game takes, and the pad's buttons while one is connected.
TEST(ArtWords, TheKeyListNamesTheKeysAndThePadWhenOneIsConnected) {
  setShownLanguage("en");
  const std::string keys = KeyHelp().text();
  for (const char* key : {"Ctrl+Q", "Alt+Enter", "F11", "Ctrl+O", "Wheel", "Ctrl+Shift+Z", "Esc", "Ctrl+A"})
    EXPECT_NE(keys.find(key), std::string::npos) << key;
  EXPECT_EQ(keys.find("Pad:"), std::string::npos) << "no pad, no pad buttons";
  KeyHelp::setPadConnected(true);
  const std::string withPad = KeyHelp().text();
  KeyHelp::setPadConnected(false);
  EXPECT_TRUE(withPad.starts_with(keys));
  for (const char* button : {"Pad:", "A  tap", "B  close", "X  undo", "Y  redo", "LB / RB", "Back", "Start"})
    EXPECT_NE(withPad.find(button), std::string::npos) << button;
}

// A file that is not a whole catalogue is refused, naming it.
TEST(Catalogue, RefusesADamagedCatalogue) {
  fs::path dir = fs::temp_directory_path() / ("kavela-mo-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string good = readAll(catalogueFile("en"));
  ASSERT_GT(good.size(), 100u);
  EXPECT_EQ(readCatalogue(catalogueFile("en")).at("Chooser|色"), "Hue");
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {{"cut.mo", good.substr(0, good.size() / 2)}, {"short.mo", good.substr(0, 10)},
               {"png.mo", "\x89PNG\r\n\x1a\n" + good.substr(8)}, {"empty.mo", ""}};
  for (const Case& c : cases) {
    std::ofstream(dir / c.name, std::ios::binary) << c.bytes;
    try {
      readCatalogue(dir / c.name);
      ADD_FAILURE() << c.name << " was read";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
    }
  }
  fs::remove_all(dir);
}

// A sheet loaded in English draws the English words: the same drawing, narrower.
TEST(ArtWords, ALibraryInEnglishDrawsTheEnglishWords) {
  fs::path dir = fs::temp_directory_path() / ("kavela-words-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "Sign.svg")
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 640 960\"><g id=\"sign\">"
         "<text x=\"20\" y=\"100\" font-size=\"40\" fill=\"#000\">スタート</text></g></svg>";
  std::ofstream(dir / "Sign.json") << R"({"symbols": {"Sign": {"items": [{"art": "sign"}]}}})";
  auto widthIn = [&](const std::string& language) {
    setShownLanguage(language);
    ArtLibrary art(dir.string());
    const Drawing* d = art.symbol("Sign").items.at(0).drawing;
    return d->sheet().renderCropped(d->id(), 1.0).surface.width();
  };
  int japanese = widthIn("ja"), english = widthIn("en");
  fs::remove_all(dir);
  EXPECT_GT(japanese, 150);  // four wide characters
  EXPECT_GT(english, 60);    // "Start"
  EXPECT_LT(english, japanese * 3 / 4);
}

}  // namespace
}  // namespace kavela
