/*
 * Swaps the Japanese words of an SVG sheet, and of the game's own strings, for those of a gettext
 * catalogue. The catalogue becomes a map from source text to translation; sheets are scanned for
 * text runs to look up in it, while tr() looks up whole strings in a map it keeps between calls. A
 * text without an entry comes back unchanged, so an empty map leaves the words as they were.
 */
#include "platform/text/ArtWords.h"

#include "platform/ArtLibrary.h"
#include "platform/text/Catalogue.h"
#include "platform/text/Language.h"

namespace kavela {
namespace {

// Calls `each(start, end)` for the character data right after the start tag of every <text>
// and <tspan> element, up to the next tag.
template <typename F>
void forEachText(std::string_view svg, F each) {
  for (size_t at = svg.find('<'); at != std::string_view::npos; at = svg.find('<', at + 1)) {
    std::string_view rest = svg.substr(at + 1);
    size_t nameLength = rest.starts_with("text") ? 4 : rest.starts_with("tspan") ? 5 : 0;
    if (nameLength == 0 || nameLength >= rest.size()) continue;
    char after = rest[nameLength];
    // The name must end here, or the prefix test would also take a longer one such as textPath.
    if (after != '>' && after != ' ' && after != '\t' && after != '\n' && after != '\r') continue;
    size_t open = svg.find('>', at);
    if (open == std::string_view::npos) return;
    if (svg[open - 1] == '/') continue;  // <text ... />
    size_t close = svg.find('<', open + 1);
    if (close == std::string_view::npos) return;
    each(open + 1, close);
    at = open;
  }
}

std::string escapeXml(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else out += c;
  }
  return out;
}

}  // namespace

ArtWords ArtWords::forLanguage(const std::string& language) {
  if (language == kSourceLanguage) return {};
  std::filesystem::path file = catalogueFile(language);
  std::error_code missing;
  if (!std::filesystem::is_regular_file(file, missing)) return {};
  try {
    return ArtWords(readCatalogue(file));
  } catch (const std::runtime_error& e) {
    throw ArtError(e.what());
  }
}

bool ArtWords::isJapanese(const std::string& text) {
  // Kana and the common kanji, U+3040..U+9FFF.
  for (size_t i = 0; i + 2 < text.size(); ++i) {
    // In UTF-8, U+3040 is E3 81 80 and U+9FFF is E9 BF BF, so two bytes decide; E3 80, CJK
    // punctuation, does not count.
    unsigned char a = text[i], b = text[i + 1];
    if ((a == 0xE3 && b >= 0x81) || (a >= 0xE4 && a <= 0xE9)) return true;
  }
  return false;
}

std::string ArtWords::word(const std::string& japanese) const {
  auto found = words_.find(japanese);
  return found == words_.end() ? japanese : found->second;
}

std::string tr(const char* japanese) {
  static std::string language;
  static ArtWords words;
  // Comparing with a copy of the name shows a switch, so the catalogue is not read again on each
  // call.
  if (language != shownLanguage()) {
    language = shownLanguage();
    words = ArtWords::forLanguage(language);
  }
  return words.word(japanese);
}

std::string ArtWords::translate(std::string_view svg, const std::string& sheet) const {
  if (words_.empty()) return std::string(svg);
  std::string out;
  out.reserve(svg.size());
  size_t copied = 0;
  forEachText(svg, [&](size_t start, size_t end) {
    std::string text(svg.substr(start, end - start));
    auto found = words_.find(sheet + "|" + text);
    if (found == words_.end()) found = words_.find(text);
    if (found == words_.end()) return;
    // First the untouched markup since the last replacement: for a text at bytes 6 to 7, bytes 0
    // to 6 go out, then the translation, and copied becomes 7.
    out.append(svg.substr(copied, start - copied));
    out += escapeXml(found->second);
    copied = end;
  });
  out.append(svg.substr(copied));
  return out;
}

std::map<std::string, int> ArtWords::textsOf(std::string_view svg) {
  std::map<std::string, int> texts;
  forEachText(svg, [&](size_t start, size_t end) {
    if (end > start) ++texts[std::string(svg.substr(start, end - start))];
  });
  return texts;
}

}  // namespace kavela
