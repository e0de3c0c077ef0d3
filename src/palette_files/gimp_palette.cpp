#include "palette_files/gimp_palette.h"

#include <cstdio>

#include "palette_files/palette_text.h"

namespace zorva {

namespace {

using palette_text::LineNumber, palette_text::Lines, palette_text::TakeNumber,
    palette_text::Trimmed;

constexpr std::string_view GimpHeader = "GIMP Palette";

PaletteParse GimpProblem(std::string text) { return {std::nullopt, "is a GIMP palette " + text}; }

}  // namespace

bool StartsAsGimpPalette(std::string_view text) {
  const std::vector<std::string_view> lines = Lines(text.substr(0, 64));
  return !lines.empty() && Trimmed(lines[0]) == GimpHeader;
}

PaletteParse ParseGimpPalette(std::string_view text) {
  const std::vector<std::string_view> lines = Lines(text);
  PaletteColours palette{{}, true};
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::string_view line = Trimmed(lines[i]);
    if (line.empty() || line.starts_with('#')) continue;
    // Name and Columns only describe the palette to GIMP (its title, how many colours a row
    // of its grid shows); the panel here has its own layout, so both are read past. GIMP takes
    // them only before the colours, and so does this.
    if (palette.colours.empty() && (line.starts_with("Name:") || line.starts_with("Columns:")))
      continue;
    std::string_view rest = line;
    const std::optional<int> r = TakeNumber(&rest, 255);
    const std::optional<int> g = r ? TakeNumber(&rest, 255) : std::nullopt;
    const std::optional<int> b = g ? TakeNumber(&rest, 255) : std::nullopt;
    // What follows the three numbers is the colour's name, which the editor has no place for.
    if (!b)
      return GimpProblem("whose " + LineNumber(i) +
                         " is not a colour: red, green and blue from 0 to 255, then a name if any");
    if (palette.colours.size() == PaletteColourCount)
      return GimpProblem("of more than 256 colours; this editor's palette holds 256");
    palette.colours.push_back(
        {static_cast<uint8_t>(*r), static_cast<uint8_t>(*g), static_cast<uint8_t>(*b)});
  }
  if (palette.colours.empty()) return GimpProblem("without any colour");
  return {palette, ""};
}

std::string GimpPaletteText(std::span<const Rgb> colours, std::string_view name) {
  // The palette panel shows 8 colours a row, so GIMP's grid shows them the same way.
  // A name is one line: a line end or other control character in it (a file name may hold
  // them) would break the file.
  std::string title;
  for (const char c : name) title += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
  std::string text = std::string(GimpHeader) + "\nName: " + title + "\nColumns: 8\n#\n";
  for (size_t i = 0; i < colours.size(); ++i) {
    char row[48];
    std::snprintf(row, sizeof row, "%3d %3d %3d\tIndex %zu\n", colours[i].red, colours[i].green,
                  colours[i].blue, i);
    text += row;
  }
  return text;
}

}  // namespace zorva
