/*
 * Brings palettes marked as 8-bit down to 6 bits a component and passes others through untouched,
 * even values above 63.
 */
#include "palette_files/palette_colours.h"

#include "palette_files/colour_depth.h"

namespace zorva {

std::vector<Rgb> SixBitColours(const PaletteColours& palette) {
  if (!palette.eightBit) return palette.colours;
  std::vector<Rgb> colours;
  for (const Rgb& c : palette.colours)
    colours.push_back({Narrow8To6(c.red), Narrow8To6(c.green), Narrow8To6(c.blue)});
  return colours;
}

}  // namespace zorva
