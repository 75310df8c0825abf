#pragma once
#include <cstddef>

namespace kavela {

// The longest comment the game keeps, in bytes of UTF-8: far above any comment a player writes
// (some twenty thousand Japanese characters), and small enough that a record holding it, every
// byte escaped, is always one the store writes and a start reads. The comment field stops
// taking text there; a look or a saved record with a longer one is refused when read.
inline constexpr std::size_t kLongestComment = 64 << 10;

}  // namespace kavela
