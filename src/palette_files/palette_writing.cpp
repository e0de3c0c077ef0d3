/*
 * Builds the complete bytes of a palette file in memory from 6-bit colours; writing them out is
 * left to the caller. Raw takes the components as they are, while the other formats get them
 * widened to 8 bits first. The file name matters only for the title inside a GIMP palette.
 */
#include "palette_files/palette_writing.h"

#include <string>

#include "palette_files/act_palette.h"
#include "palette_files/colour_depth.h"
#include "palette_files/gimp_palette.h"
#include "palette_files/hex_palette.h"
#include "palette_files/jasc_palette.h"
#include "palette_files/palette_reading.h"

namespace zorva {

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The name GIMP shows for the palette: the file's own name, without directory or extension.
std::string_view PaletteTitle(std::string_view fileName) {
  const size_t dirEnd = fileName.find_last_of("\\/:");
  if (dirEnd != std::string_view::npos) fileName.remove_prefix(dirEnd + 1);
  const size_t dot = fileName.rfind('.');
  // A dot at the very start is kept, so ".gpl" does not leave an empty title; "SKY.OLD.GPL"
  // becomes "SKY.OLD".
  if (dot != std::string_view::npos && dot > 0) fileName = fileName.substr(0, dot);
  return fileName;
}

}  // namespace

std::vector<uint8_t> PaletteFileBytes(PaletteFormat format, std::span<const Rgb> colours,
                                      std::string_view fileName) {
  if (format == PaletteFormat::Raw) {
    // Starting from zeros makes the colours that are not given black.
    std::vector<uint8_t> bytes(RawPaletteBytes, 0);
    for (size_t i = 0; i < colours.size() && i < size_t(PaletteColourCount); ++i) {
      bytes[3 * i] = colours[i].red;
      bytes[3 * i + 1] = colours[i].green;
      bytes[3 * i + 2] = colours[i].blue;
    }
    return bytes;
  }
  // A component of 32 becomes 130 here (128 from the shift, 2 from the top bits), and reading the
  // file back narrows it to 32 again. Colours past the 256th are dropped, because the parsers
  // refuse a longer palette.
  std::vector<Rgb> wide;
  for (const Rgb& c : colours.first(std::min(colours.size(), size_t(PaletteColourCount))))
    wide.push_back({Widen6To8(c.red), Widen6To8(c.green), Widen6To8(c.blue)});
  switch (format) {
    case PaletteFormat::Raw:
      break;
    case PaletteFormat::Gimp:
      return Bytes(GimpPaletteText(wide, PaletteTitle(fileName)));
    case PaletteFormat::Jasc:
      return Bytes(JascPaletteText(wide));
    case PaletteFormat::Act:
      return ActPaletteBytes(wide);
    case PaletteFormat::Hex:
      return Bytes(HexPaletteText(wide));
  }
  return {};
}

}  // namespace zorva
