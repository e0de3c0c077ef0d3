/*
 * Reads and writes a text palette whose third line states how many colours follow.
 * ParseJascPalette starts at the second line, so StartsAsJascPalette must have accepted the first.
 * One line index runs through both loops: the first takes exactly the promised rows, the second
 * makes sure nothing but blank lines is left.
 */
#include "palette_files/jasc_palette.h"

#include "palette_files/palette_text.h"

namespace zorva {

namespace {

using palette_text::LineNumber, palette_text::Lines, palette_text::TakeNumber,
    palette_text::Trimmed;

constexpr std::string_view JascHeader = "JASC-PAL";
constexpr std::string_view Version = "0100";

PaletteParse JascProblem(std::string text) { return {std::nullopt, "is a JASC palette " + text}; }

}  // namespace

bool StartsAsJascPalette(std::string_view text) {
  // The header is short, so splitting 64 bytes is enough and a large file is not split just to be
  // recognised.
  const std::vector<std::string_view> lines = Lines(text.substr(0, 64));
  return !lines.empty() && Trimmed(lines[0]) == JascHeader;
}

PaletteParse ParseJascPalette(std::string_view text) {
  const std::vector<std::string_view> lines = Lines(text);
  if (lines.size() < 2 || Trimmed(lines[1]) != Version)
    return JascProblem("whose line 2 is not its version 0100");
  std::string_view countText = lines.size() > 2 ? Trimmed(lines[2]) : "";
  // The bound is far above 256 so that a count such as 300 gets past here and is named in the
  // message below, instead of being called no number.
  const std::optional<int> count = TakeNumber(&countText, 99999);
  if (!count || *count == 0) return JascProblem("whose line 3 is not a number of colours");
  if (*count > PaletteColourCount)
    return JascProblem("of " + std::to_string(*count) +
                       " colours; this editor's palette holds 256");

  PaletteColours palette{{}, true};
  size_t i = 3;
  // A blank line among the promised rows is an error, since TakeNumber finds no digit in it; blank
  // lines pass only after the last row.
  for (; i < lines.size() && palette.colours.size() < size_t(*count); ++i) {
    std::string_view rest = lines[i];
    const std::optional<int> r = TakeNumber(&rest, 255);
    // Each number is tried only if the one before it was read, so testing b alone covers all
    // three.
    const std::optional<int> g = r ? TakeNumber(&rest, 255) : std::nullopt;
    const std::optional<int> b = g ? TakeNumber(&rest, 255) : std::nullopt;
    if (!b || !Trimmed(rest).empty())
      return JascProblem("whose " + LineNumber(i) +
                         " is not a colour: red, green and blue from 0 to 255");
    palette.colours.push_back(
        {static_cast<uint8_t>(*r), static_cast<uint8_t>(*g), static_cast<uint8_t>(*b)});
  }
  // Reached with too few colours only when the lines ran out first.
  if (palette.colours.size() < size_t(*count))
    return JascProblem("that ends after " + std::to_string(palette.colours.size()) + " of the " +
                       std::to_string(*count) + " colours its line 3 promises");
  for (; i < lines.size(); ++i) {
    if (!Trimmed(lines[i]).empty())
      return JascProblem("with more colours than the " + std::to_string(*count) +
                         " its line 3 promises (" + LineNumber(i) + ")");
  }
  return {palette, ""};
}

std::string JascPaletteText(std::span<const Rgb> colours) {
  std::string text = std::string(JascHeader) + "\r\n" + std::string(Version) + "\r\n" +
                     std::to_string(colours.size()) + "\r\n";
  for (const Rgb& c : colours)
    text += std::to_string(c.red) + " " + std::to_string(c.green) + " " + std::to_string(c.blue) +
            "\r\n";
  return text;
}

}  // namespace zorva
