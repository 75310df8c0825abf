// Writes the art's part of the translation template: every Japanese text of the sheets'
// text elements, with the sheets it is drawn on, and the words of one sheet alone (a line
// "SHEET|text" of the contexts file) as entries with that sheet as their context.
//   kavela-words ART_DIR CONTEXTS_FILE > art.pot
// po/update.sh joins it with the game's own strings (xgettext) into po/kavela.pot.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text/ArtWords.h"

using namespace kavela;
namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A text as a PO string, quoted and escaped.
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') out += "\\n";
    else out += c;
  }
  return out + "\"";
}

void entry(const std::string& references, const std::string& context, const std::string& text) {
  std::printf("\n#: %s\n", references.c_str());
  if (!context.empty()) std::printf("msgctxt %s\n", quoted(context).c_str());
  std::printf("msgid %s\nmsgstr \"\"\n", quoted(text).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: kavela-words ART_DIR CONTEXTS_FILE\n");
    return 2;
  }
  std::vector<fs::path> sheets;
  for (auto& file : fs::directory_iterator(argv[1]))
    if (file.path().extension() == ".svg") sheets.push_back(file.path());
  std::sort(sheets.begin(), sheets.end());
  std::map<std::string, std::set<std::string>> drawnOn;  // text -> sheets
  for (const fs::path& sheet : sheets)
    for (auto& [text, count] : ArtWords::textsOf(readAll(sheet)))
      if (ArtWords::isJapanese(text)) drawnOn[text].insert(sheet.filename().string());
  if (drawnOn.empty()) {
    std::fprintf(stderr, "kavela-words: no Japanese text in %s\n", argv[1]);
    return 1;
  }

  std::printf(
      "# The words of Kavela: the Japanese texts of the art and of the game, to translate.\n"
      "# Written by po/update.sh; a language is one more po/LANG.po made from this file.\n"
      "msgid \"\"\n"
      "msgstr \"\"\n"
      "\"Project-Id-Version: kavela\\n\"\n"
      "\"MIME-Version: 1.0\\n\"\n"
      "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
      "\"Content-Transfer-Encoding: 8bit\\n\"\n");
  for (auto& [text, on] : drawnOn) {
    std::string references;
    for (const std::string& sheet : on) references += (references.empty() ? "" : " ") + sheet;
    entry(references, "", text);
  }
  std::ifstream contexts(argv[2]);
  for (std::string line; std::getline(contexts, line);) {
    if (line.empty() || line.starts_with("#")) continue;
    size_t bar = line.find('|');
    std::string sheet = line.substr(0, bar), text = bar == std::string::npos ? "" : line.substr(bar + 1);
    if (!drawnOn.count(text) || !drawnOn[text].count(sheet + ".svg")) {
      std::fprintf(stderr, "kavela-words: %s: \"%s\" is not a text of %s.svg\n", argv[2], text.c_str(), sheet.c_str());
      return 1;
    }
    entry(sheet + ".svg", sheet, text);
  }
  return 0;
}
