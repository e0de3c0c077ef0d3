// The built-in default palette: a 6x6x6 colour cube in entries 0..215, black above. It is a
// plain table so that the PNG conversion can use it without an editor.
#pragma once

#include <cstdint>

#include "editor/core/vga.h"

namespace zorva {

// A cube level 0..5 as a 6-bit component: 0, 12, 25, 37, 50, 62.
constexpr uint8_t CubeLevel(int n) { return static_cast<uint8_t>((n * 25) / 2); }

// Entry r + 6g + 36b is (CubeLevel(r), CubeLevel(g), CubeLevel(b)); entries 216..255 are black.
constexpr ColourTable CubePalette() {
  ColourTable table{};
  int i = 0;
  for (int b = 0; b < 6; ++b)
    for (int g = 0; g < 6; ++g)
      for (int r = 0; r < 6; ++r, ++i) {
        table[3 * i] = CubeLevel(r);
        table[3 * i + 1] = CubeLevel(g);
        table[3 * i + 2] = CubeLevel(b);
      }
  return table;
}

}  // namespace zorva
