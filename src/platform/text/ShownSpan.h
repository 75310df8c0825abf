#pragma once
#include <cstddef>
#include <string>

namespace kavela {

// The part of a text that a box can show, so that a text far longer than its box is never
// laid out whole: from `around` (a byte offset, the caret), at most `lines` line breaks and
// `characters` characters back and forth, cut at line breaks where one is near, else at a
// character. A text within those bounds is its whole self.
struct ShownSpan {
  std::size_t from = 0, to = 0;  // byte offsets
};
ShownSpan shownSpan(const std::string& text, std::size_t around, std::size_t lines, std::size_t characters);

}  // namespace kavela
