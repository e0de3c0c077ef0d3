/*
 * Decides which format a file's bytes are in, then hands them to that format's parser.
 * RecognisePalette puts a header before the name and the name before a guess from the content. The
 * GIMP and JASC parsers depend on this, since they skip the first line without checking it. Raw is
 * the fallback and has no size limit of its own.
 */
#include "palette_files/palette_reading.h"

#include <algorithm>
#include <string>

#include "palette_files/act_palette.h"
#include "palette_files/gimp_palette.h"
#include "palette_files/hex_palette.h"
#include "palette_files/jasc_palette.h"

namespace zorva {

namespace {

// The view borrows the bytes, so it must not outlive them.
std::string_view AsText(std::span<const uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

bool EditorCouldHaveWritten(std::span<const uint8_t> bytes) {
  return bytes.size() == RawPaletteBytes &&
         std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b < 64; });
}

PaletteColours RawColours(std::span<const uint8_t> bytes) {
  // Fills in for a short file: with 767 bytes, only the blue of colour 255 reads as 26.
  auto at = [&](size_t i) { return i < bytes.size() ? bytes[i] : RawPastEndByte; };
  PaletteColours palette{{}, false};
  for (size_t i = 0; i < size_t(PaletteColourCount); ++i)
    palette.colours.push_back({at(3 * i), at(3 * i + 1), at(3 * i + 2)});
  return palette;
}

}  // namespace

PaletteFormat RecognisePalette(std::span<const uint8_t> bytes, std::string_view name) {
  const std::string_view text = AsText(bytes);
  if (StartsAsGimpPalette(text)) return PaletteFormat::Gimp;
  if (StartsAsJascPalette(text)) return PaletteFormat::Jasc;
  if (HasExtension(name, "act")) return PaletteFormat::Act;
  if (HasExtension(name, "hex")) return PaletteFormat::Hex;
  if (EditorCouldHaveWritten(bytes)) return PaletteFormat::Raw;
  // The size is tested first, so an oversized file is not split into lines only to be refused.
  if (bytes.size() <= LargestPaletteFile && IsHexList(text)) return PaletteFormat::Hex;
  return PaletteFormat::Raw;
}

PaletteParse ParsePalette(std::span<const uint8_t> bytes, std::string_view name) {
  const PaletteFormat format = RecognisePalette(bytes, name);
  if (format == PaletteFormat::Raw) {
    // Only a file taken as raw gets here, so a JASC palette named ".gpl" is still read as JASC.
    if (HasExtension(name, "gpl"))
      return {std::nullopt, "is not a GIMP palette: its first line is not \"GIMP Palette\""};
    // The smaller length is needed because first() must not be asked for more bytes than the span
    // has.
    return {RawColours(bytes.first(std::min(bytes.size(), RawPaletteBytes))), ""};
  }
  if (bytes.size() > LargestPaletteFile)
    return {std::nullopt, "is too large for " + std::string(FormatInWords(format))};
  switch (format) {
    case PaletteFormat::Raw:
      break;
    case PaletteFormat::Gimp:
      return ParseGimpPalette(AsText(bytes));
    case PaletteFormat::Jasc:
      return ParseJascPalette(AsText(bytes));
    case PaletteFormat::Act:
      return ParseActPalette(bytes);
    case PaletteFormat::Hex:
      return ParseHexPalette(AsText(bytes));
  }
  return {};
}

}  // namespace zorva
