// A PNG's 8-bit palette brought down to the 6 bits of a palette file, with the narrowing every
// palette of another program gets (palette_files/colour_depth.h), so a palette written to PNG
// comes back exactly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "editor/core/vga.h"
#include "palette_files/colour_depth.h"

namespace zorva {

// A PNG's palette (8-bit red, green, blue triples, as many as it defines) as a colour table:
// each component narrowed, and entries the PNG does not define black, as in a PNG viewer.
inline ColourTable NarrowPngPalette(std::span<const uint8_t> palette8) {
  ColourTable table{};
  for (size_t i = 0; i < palette8.size() && i < table.size(); ++i)
    table[i] = Narrow8To6(palette8[i]);
  return table;
}

}  // namespace zorva
