// The built-in 8x8 font: every text on the editor's screen is drawn from these glyphs.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace zorva {

inline constexpr int GlyphBytes = 8;

// 256 glyphs of eight rows each, code page 437 order. Byte c * 8 + r is row r (top first) of
// the glyph of code c; bit 7 is the leftmost column, and a set bit is ink.
extern const std::array<uint8_t, 2048> BuiltInFont;

// The eight rows of one glyph.
inline std::span<const uint8_t, GlyphBytes> Glyph(uint8_t code) {
  return std::span<const uint8_t, GlyphBytes>(BuiltInFont.data() + code * GlyphBytes, GlyphBytes);
}

}  // namespace zorva
