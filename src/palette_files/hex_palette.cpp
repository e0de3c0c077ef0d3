/*
 * Reads and writes colours as lines of hexadecimal digits. IsHexList and ParseHexPalette both
 * judge a line with HexColour, so a text the first accepts has no line the second calls malformed.
 * ParseHexPalette can still meet bad lines, because a file may be taken for a hex list by its name
 * alone. The limit of 256 colours is checked in ParseHexPalette, not in IsHexList.
 */
#include "palette_files/hex_palette.h"

#include <optional>

#include "palette_files/palette_text.h"

namespace zorva {

namespace {

using palette_text::LineNumber, palette_text::Lines, palette_text::Trimmed;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<Rgb> HexColour(std::string_view line) {
  // One "#" is dropped at most: "##FF8000" still has seven characters and is refused.
  if (line.starts_with('#')) line.remove_prefix(1);
  if (line.size() != 6) return std::nullopt;
  uint8_t parts[3];
  for (int i = 0; i < 3; ++i) {
    const int high = HexDigit(line[2 * i]), low = HexDigit(line[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // "FF8000" gives 15 * 16 + 15 = 255, then 8 * 16 + 0 = 128, then 0.
    parts[i] = static_cast<uint8_t>(high * 16 + low);
  }
  return Rgb{parts[0], parts[1], parts[2]};
}

}  // namespace

bool IsHexList(std::string_view text) {
  // Stays false for an empty or wholly blank text, which would otherwise pass for want of a bad
  // line.
  bool any = false;
  for (const std::string_view line : Lines(text)) {
    const std::string_view colour = Trimmed(line);
    if (colour.empty()) continue;
    if (!HexColour(colour)) return false;
    any = true;
  }
  return any;
}

PaletteParse ParseHexPalette(std::string_view text) {
  const std::vector<std::string_view> lines = Lines(text);
  PaletteColours palette{{}, true};
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = Trimmed(lines[i]);
    if (line.empty()) continue;
    const std::optional<Rgb> colour = HexColour(line);
    if (!colour)
      return {std::nullopt, "is not a hex palette: its " + LineNumber(i) +
                                " is not a colour RRGGBB of six hexadecimal digits"};
    // Tested before the colour is added, so the 256th is taken and the 257th refused; blank lines
    // do not count.
    if (palette.colours.size() == PaletteColourCount)
      return {std::nullopt,
              "is a hex palette of more than 256 colours; this editor's palette "
              "holds 256"};
    palette.colours.push_back(*colour);
  }
  if (palette.colours.empty()) return {std::nullopt, "is a hex palette without any colour"};
  return {palette, ""};
}

std::string HexPaletteText(std::span<const Rgb> colours) {
  static constexpr char Digits[] = "0123456789abcdef";
  std::string text;
  for (const Rgb& c : colours) {
    for (const uint8_t v : {c.red, c.green, c.blue}) {
      text += Digits[v >> 4];
      text += Digits[v & 15];
    }
    text += '\n';
  }
  return text;
}

}  // namespace zorva
