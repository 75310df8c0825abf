#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace kavela {

// The languages the art's words are shown in. The art is drawn with Japanese words; for any
// other system language they are shown in English.
enum class ArtLanguage { Japanese, English };

// The language by the environment, as gettext reads it: the first entry of LANGUAGE, else
// LC_ALL, LC_MESSAGES, LANG. Japanese when it starts with "ja", English otherwise.
ArtLanguage systemArtLanguage();
ArtLanguage artLanguageOf(const char* language, const char* lcAll, const char* lcMessages, const char* lang);

// The language the art is loaded in: the system's unless set (tests set it).
ArtLanguage artLanguage();
void setArtLanguage(ArtLanguage language);

// The one table of the art's words in English (art/words/english.json: each Japanese text of
// a text element of the sheets, and its English), applied to a sheet's text when it loads so
// that the drawings stay one.
class ArtWords {
 public:
  // The table of the art folder for `language`: empty for Japanese or when the art has none.
  // Throws ArtError for a table that is not a JSON object of texts.
  static ArtWords forLanguage(const std::filesystem::path& artFolder, ArtLanguage language);
  ArtWords() = default;
  explicit ArtWords(std::map<std::string, std::string> words) : words_(std::move(words)) {}

  bool empty() const { return words_.empty(); }
  // The sheet's SVG text with the words of its <text> and <tspan> elements translated; a
  // text the table does not hold stays as drawn. A key "SHEET|text" gives the English of a
  // text on that sheet alone (where the general word does not fit its drawing).
  std::string translate(std::string_view svg, const std::string& sheet = "") const;
  // The Japanese texts of the text elements of a sheet, for checking the table covers them.
  static std::map<std::string, int> textsOf(std::string_view svg);
  const std::map<std::string, std::string>& words() const { return words_; }

 private:
  std::map<std::string, std::string> words_;
};

}  // namespace kavela
