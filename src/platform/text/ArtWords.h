#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace kavela {

// The game's words in the language they are shown in, from its gettext catalogue (each
// Japanese text of a text element of the art's sheets, or of the game's own strings, and its
// translation), applied to a sheet's text when it loads so that the drawings stay one.
class ArtWords {
 public:
  // The catalogue of `language` (platform/text/Language.h): empty for Japanese, the source
  // words, or when the game has no catalogue of it. Throws ArtError for a damaged catalogue.
  static ArtWords forLanguage(const std::string& language);
  ArtWords() = default;
  explicit ArtWords(std::map<std::string, std::string> words) : words_(std::move(words)) {}

  bool empty() const { return words_.empty(); }
  // The sheet's SVG text with the words of its <text> and <tspan> elements translated; a
  // text the catalogue does not hold stays as drawn. A key "SHEET|text" (msgctxt SHEET) gives
  // the translation of a text on that sheet alone (where the general word does not fit its
  // drawing).
  std::string translate(std::string_view svg, const std::string& sheet = "") const;
  // The Japanese texts of the text elements of a sheet, for the template and for checking the
  // catalogues cover them.
  static std::map<std::string, int> textsOf(std::string_view svg);
  // True for a text with kana or kanji, one the catalogues translate.
  static bool isJapanese(const std::string& text);
  const std::map<std::string, std::string>& words() const { return words_; }
  // The translation of one Japanese text, or the text itself.
  std::string word(const std::string& japanese) const;

 private:
  std::map<std::string, std::string> words_;
};

// One of the game's own Japanese strings in the language shown (the template po/kavela.pot
// takes every tr("...") of the sources).
std::string tr(const char* japanese);
// Marks a Japanese string kept in a table for the template (po/update.sh takes every N_("...")
// too); tr() translates it where it is shown.
constexpr const char* N_(const char* japanese) { return japanese; }

}  // namespace kavela
