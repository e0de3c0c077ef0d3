// A palette's 6-bit components and the 8 bits of other programs' files and screens: the one
// widening the window shows and the narrowing that undoes it.
#pragma once

#include <cstdint>

namespace zorva {

// A DAC component as 8 bits: the low 6 bits with their top bits replicated, 0 -> 0, 63 -> 255.
constexpr uint8_t Widen6To8(uint8_t v) {
  v &= 0x3F;
  return static_cast<uint8_t>((v << 2) | (v >> 4));
}

// The 6-bit value whose widened form is nearest to v (the lower one on a tie). Since widening
// is strictly increasing, Narrow8To6(Widen6To8(c)) == c for every c in 0..63; for values that
// no widening gives (from another program's file) it stays as close as 6 bits allow.
constexpr uint8_t Narrow8To6(uint8_t v) {
  int best = 0;
  for (int c = 1; c < 64; ++c) {
    const int distance = Widen6To8(static_cast<uint8_t>(c)) - v;
    const int bestDistance = Widen6To8(static_cast<uint8_t>(best)) - v;
    if (distance * distance < bestDistance * bestDistance) best = c;
  }
  return static_cast<uint8_t>(best);
}

}  // namespace zorva
