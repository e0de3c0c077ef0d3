// The font draws code page 437, names are UTF-8: these turn one into the other, one glyph per
// character, so a name takes as many cells on the screen as it has characters.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorva {

// UTF-8 text as font codes, one per character. Characters the font has no glyph for (and
// control characters and stray bytes, which have no place in a name) are shown as "?".
std::string Cp437FromUtf8(std::string_view text);

// The font code of one character, when the font has a glyph for it (control characters have
// none).
std::optional<uint8_t> Cp437FromCodePoint(char32_t cp);

// The UTF-8 form of one font code (a typed character).
std::string Utf8FromCp437(uint8_t code);

}  // namespace zorva
