// File names are UTF-8 text, so lengths and cuts count characters, never bytes, and no cut
// splits a character. A byte that starts no valid sequence counts as one character of its
// own, so any name a Linux directory holds can be measured and cut.
#pragma once

#include <cstddef>
#include <string_view>

namespace zorva {

// Bytes of the character starting at text[pos] (1 for a stray byte); 0 at the end.
size_t Utf8CharBytes(std::string_view text, size_t pos);
// The Unicode code point of that character, or -1 for a stray byte.
long Utf8CodePoint(std::string_view text, size_t pos);

size_t Utf8Length(std::string_view text);
// The first / last `count` characters (all of the text when it is shorter).
std::string_view Utf8Prefix(std::string_view text, size_t count);
std::string_view Utf8Suffix(std::string_view text, size_t count);
// The longest start of the text that fits in `bytes` bytes without splitting a character: the
// system limits names in bytes.
std::string_view Utf8PrefixBytes(std::string_view text, size_t bytes);

}  // namespace zorva
