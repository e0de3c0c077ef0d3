// Writing the editor's palette in a palette file format.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "palette_files/palette_colours.h"
#include "palette_files/palette_format.h"

namespace zorva {

// The file's bytes for these colours, as the palette holds them (6-bit values; 1 to 256 of
// them). Raw keeps every byte as it is, the colours a palette of fewer lacks black; every other
// format gets each value widened as the window shows it (Widen6To8, as --to-png does) and just
// these colours. `fileName` gives a GIMP palette its name (the file's own name without its
// extension).
std::vector<uint8_t> PaletteFileBytes(PaletteFormat format, std::span<const Rgb> colours,
                                      std::string_view fileName);

}  // namespace zorva
