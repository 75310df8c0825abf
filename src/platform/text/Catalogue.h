#pragma once
#include <filesystem>
#include <map>
#include <string>

namespace kavela {

// The translations of one compiled gettext catalogue (a .mo file, as msgfmt writes it): each
// source text, the Japanese words, with its translation. A text with a context (msgctxt) is
// keyed "CONTEXT|text", the form the art's words use for a word of one sheet alone. The
// catalogue's header and untranslated entries are left out.
// Throws std::runtime_error naming the file when it is not a catalogue.
std::map<std::string, std::string> readCatalogue(const std::filesystem::path& file);

}  // namespace kavela
