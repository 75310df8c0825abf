/*
 * Chooses the language of the art's words from the environment or a set value, loads the table for
 * it and puts the translations into a sheet's SVG text. translate() and textsOf() share one scan,
 * forEachText(), so they agree on what counts as a text. The scan looks for tags in the plain
 * characters and builds no XML tree.
 */
#include "platform/text/ArtWords.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "platform/ArtLibrary.h"

namespace kavela {
namespace {

std::optional<ArtLanguage> chosen;

bool isJapanese(std::string_view locale) { return locale.substr(0, 2) == "ja"; }

// Calls `each(start, end)` for the character data right after the start tag of every <text>
// and <tspan> element, up to the next tag.
template <typename F>
void forEachText(std::string_view svg, F each) {
  for (size_t at = svg.find('<'); at != std::string_view::npos; at = svg.find('<', at + 1)) {
    std::string_view rest = svg.substr(at + 1);
    size_t nameLength = rest.starts_with("text") ? 4 : rest.starts_with("tspan") ? 5 : 0;
    // The name must end here: "textPath" also starts with "text", but its next character is P, so
    // it is passed over.
    if (nameLength == 0 || nameLength >= rest.size()) continue;
    char after = rest[nameLength];
    if (after != '>' && after != ' ' && after != '\t' && after != '\n' && after != '\r') continue;
    size_t open = svg.find('>', at);
    if (open == std::string_view::npos) return;
    if (svg[open - 1] == '/') continue;  // <text ... />
    size_t close = svg.find('<', open + 1);
    if (close == std::string_view::npos) return;
    each(open + 1, close);
    // Goes on from the end of the start tag, so a <tspan> inside a <text> is found too:
    // <text>A<tspan>B</tspan></text> gives A, then B.
    at = open;
  }
}

// The table holds plain text; a bare & or < in it would break the SVG it is put into.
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

ArtLanguage artLanguageOf(const char* language, const char* lcAll, const char* lcMessages, const char* lang) {
  auto set = [](const char* v) { return v && *v; };
  if (set(language)) {
    std::string_view first(language);
    // LANGUAGE is a list: "ja:en" gives "ja". With an empty first entry, as in ":ja", the locale
    // variables decide.
    first = first.substr(0, first.find(':'));
    if (!first.empty()) return isJapanese(first) ? ArtLanguage::Japanese : ArtLanguage::English;
  }
  for (const char* locale : {lcAll, lcMessages, lang})
    if (set(locale)) return isJapanese(locale) ? ArtLanguage::Japanese : ArtLanguage::English;
  return ArtLanguage::English;
}

ArtLanguage systemArtLanguage() {
  return artLanguageOf(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

ArtLanguage artLanguage() { return chosen ? *chosen : systemArtLanguage(); }
void setArtLanguage(ArtLanguage language) { chosen = language; }

ArtWords ArtWords::forLanguage(const std::filesystem::path& artFolder, ArtLanguage language) {
  if (language == ArtLanguage::Japanese) return {};
  std::filesystem::path file = artFolder / "words" / "english.json";
  std::ifstream in(file);
  // Without a table the words stay as drawn; a table that is there but bad throws below.
  if (!in) return {};
  auto table = nlohmann::json::parse(in, nullptr, false);
  if (table.is_discarded() || !table.is_object()) throw ArtError("the table " + file.string() + " is not a JSON object");
  std::map<std::string, std::string> words;
  for (auto& [japanese, english] : table.items()) {
    if (japanese.starts_with("//")) continue;  // a note for whoever extends the table
    if (!english.is_string()) throw ArtError("the table " + file.string() + " gives \"" + japanese + "\" no text");
    words[japanese] = english.get<std::string>();
  }
  return ArtWords(std::move(words));
}

std::string ArtWords::translate(std::string_view svg, const std::string& sheet) const {
  if (words_.empty()) return std::string(svg);
  std::string out;
  out.reserve(svg.size());
  size_t copied = 0;
  forEachText(svg, [&](size_t start, size_t end) {
    std::string text(svg.substr(start, end - start));
    // The sheet's own entry goes before the general one. The text is compared just as it stands in
    // the SVG, spaces and entities included.
    auto found = words_.find(sheet + "|" + text);
    if (found == words_.end()) found = words_.find(text);
    if (found == words_.end()) return;
    // Copies what lies between the last replaced text and this one, so tags and texts without a
    // translation pass through unchanged; the rest follows after the scan.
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
    // Counts how often a text occurs; an element whose tag is followed at once by another tag adds
    // nothing.
    if (end > start) ++texts[std::string(svg.substr(start, end - start))];
  });
  return texts;
}

}  // namespace kavela
