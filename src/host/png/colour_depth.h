// 8-bit PNG colour components brought down to the 6 bits of a palette file: the inverse of the
// widening the window and the PNG writer use, so a palette written to PNG comes back exactly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "editor/core/vga.h"

namespace zorva {

// The 6-bit value whose widened form is nearest to v (the lower one on a tie). Since widening
// is strictly increasing, Narrow8To6(Widen6To8(c)) == c for every c in 0..63; for values that
// no widening gives (from another program's PNG) it stays as close as 6 bits allow.
constexpr uint8_t Narrow8To6(uint8_t v) {
  int best = 0;
  for (int c = 1; c < 64; ++c) {
    const int distance = Widen6To8(static_cast<uint8_t>(c)) - v;
    const int bestDistance = Widen6To8(static_cast<uint8_t>(best)) - v;
    if (distance * distance < bestDistance * bestDistance) best = c;
  }
  return static_cast<uint8_t>(best);
}

// A PNG's palette (8-bit red, green, blue triples, as many as it defines) as a colour table:
// each component narrowed, and entries the PNG does not define black, as in a PNG viewer.
inline ColourTable NarrowPngPalette(std::span<const uint8_t> palette8) {
  ColourTable table{};
  for (size_t i = 0; i < palette8.size() && i < table.size(); ++i)
    table[i] = Narrow8To6(palette8[i]);
  return table;
}

}  // namespace zorva
