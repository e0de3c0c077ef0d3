// The glyphs are kept as pictures of '#' and '.' so they can be read and edited by eye; they
// are packed into the font's bytes while compiling, and a mistyped row stops the build.
#include <array>
#include <cstdint>
#include <string_view>

#include "editor/device/font.h"

namespace zorva {

namespace {

struct GlyphArt {
  int code;
  std::array<std::string_view, GlyphBytes> rows;
};

// clang-format off
constexpr GlyphArt Art[] = {
#include "editor/device/font_glyphs_symbols.inc"
#include "editor/device/font_glyphs_ascii.inc"
#include "editor/device/font_glyphs_accents.inc"
#include "editor/device/font_glyphs_boxes.inc"
#include "editor/device/font_glyphs_greek.inc"
};
// clang-format on

constexpr int NoGlyph = -1;

constexpr bool RowIsValid(std::string_view row) {
  if (row.size() != 8) return false;
  for (char c : row) {
    if (c != '#' && c != '.') return false;
  }
  return true;
}

// These return the code of the first faulty entry, so a failed check names it.
constexpr int FirstGlyphOutOfOrder() {
  for (int i = 0; i < static_cast<int>(std::size(Art)); ++i) {
    if (Art[i].code != i) return i;
  }
  return NoGlyph;
}

constexpr int FirstGlyphWithBadRow() {
  for (const GlyphArt& glyph : Art) {
    for (std::string_view row : glyph.rows) {
      if (!RowIsValid(row)) return glyph.code;
    }
  }
  return NoGlyph;
}

static_assert(std::size(Art) == 256, "one glyph for every character code");
static_assert(FirstGlyphOutOfOrder() == NoGlyph, "glyphs are listed by code, 00h to FFh");
static_assert(FirstGlyphWithBadRow() == NoGlyph, "every row is exactly 8 of '#' or '.'");

constexpr std::array<uint8_t, 256 * GlyphBytes> Pack() {
  std::array<uint8_t, 256 * GlyphBytes> bytes{};
  for (const GlyphArt& glyph : Art) {
    for (int r = 0; r < GlyphBytes; ++r) {
      uint8_t bits = 0;
      for (char c : glyph.rows[r]) bits = static_cast<uint8_t>((bits << 1) | (c == '#' ? 1 : 0));
      bytes[glyph.code * GlyphBytes + r] = bits;
    }
  }
  return bytes;
}

}  // namespace

constinit const std::array<uint8_t, 2048> BuiltInFont = Pack();

static_assert(sizeof(BuiltInFont) == 256 * GlyphBytes);

}  // namespace zorva
