#include "platform/text/ShownSpan.h"

#include <algorithm>

namespace kavela {
namespace {
bool continues(char c) { return (static_cast<unsigned char>(c) & 0xc0) == 0x80; }  // inside a UTF-8 character
}  // namespace

ShownSpan shownSpan(const std::string& text, std::size_t around, std::size_t lines, std::size_t characters) {
  ShownSpan span{std::min(around, text.size()), std::min(around, text.size())};
  std::size_t breaks = 0, count = 0;
  // Back to the start of the first line that can show, or as far as the characters reach.
  while (span.from > 0 && count < characters) {
    --span.from;
    if (continues(text[span.from])) continue;
    ++count;
    if (text[span.from] == '\n' && ++breaks > lines) {
      ++span.from;  // the line starts after its break
      break;
    }
  }
  breaks = count = 0;
  while (span.to < text.size() && count < characters) {
    if (text[span.to] == '\n' && ++breaks > lines) break;
    ++span.to;
    while (span.to < text.size() && continues(text[span.to])) ++span.to;
    ++count;
  }
  return span;
}

}  // namespace kavela
