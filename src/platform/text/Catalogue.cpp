#include "platform/text/Catalogue.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kavela {
namespace {

constexpr uint32_t kMagic = 0x950412de, kSwappedMagic = 0xde120495;
constexpr char kContextEnd = '\x04';  // msgfmt joins a context and its text with EOT

// The catalogue's bytes, read as 32-bit words in the byte order its magic number shows.
struct MoFile {
  std::string bytes;
  bool swapped = false;
  std::string name;

  uint32_t word(size_t at) const {
    if (at + 4 > bytes.size()) fail();
    uint32_t w;
    bytes.copy(reinterpret_cast<char*>(&w), 4, at);
    return swapped ? __builtin_bswap32(w) : w;
  }
  // The string of entry `index` of the table at `table` (length, offset pairs).
  std::string string(uint32_t table, uint32_t index) const {
    uint32_t length = word(table + 8 * size_t(index)), offset = word(table + 8 * size_t(index) + 4);
    if (size_t(offset) + length > bytes.size()) fail();
    return bytes.substr(offset, length);
  }
  [[noreturn]] void fail() const { throw std::runtime_error("the catalogue " + name + " is damaged"); }
};

}  // namespace

std::map<std::string, std::string> readCatalogue(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read the catalogue " + file.string());
  std::stringstream all;
  all << in.rdbuf();
  MoFile mo{all.str(), false, file.string()};
  uint32_t magic = mo.word(0);
  if (magic != kMagic && magic != kSwappedMagic) throw std::runtime_error(file.string() + " is not a gettext catalogue");
  mo.swapped = magic == kSwappedMagic;
  uint32_t count = mo.word(8), originals = mo.word(12), translations = mo.word(16);
  std::map<std::string, std::string> words;
  for (uint32_t i = 0; i < count; ++i) {
    std::string source = mo.string(originals, i), translated = mo.string(translations, i);
    if (source.empty() || translated.empty()) continue;  // the header; an entry left untranslated
    // A plural form's texts follow its source after a NUL; the game's words have none.
    source = source.substr(0, source.find('\0'));
    translated = translated.substr(0, translated.find('\0'));
    if (size_t end = source.find(kContextEnd); end != std::string::npos) source[end] = '|';
    words[source] = translated;
  }
  return words;
}

}  // namespace kavela
