#include "palette_files/colour_depth.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zorva {
namespace {

// The window's widening, for every byte a palette may hold: the low 6 bits, their top two bits
// repeated below them, so 0 stays black and 63 is full white.
TEST(Widen6To8, IsTheLowSixBitsWithTheirTopBitsRepeated) {
  for (int v = 0; v < 256; ++v) {
    const int six = v % 64;
    EXPECT_EQ(Widen6To8(static_cast<uint8_t>(v)), six * 4 + six / 16) << v;
  }
  EXPECT_EQ(Widen6To8(63), 255);
}

// Narrowing undoes the window's widening exactly, so a palette survives a trip through a PNG or
// another program's palette file.
TEST(Narrow8To6, UndoesTheWideningOfEverySixBitValue) {
  for (int v = 0; v < 64; ++v) EXPECT_EQ(Narrow8To6(Widen6To8(static_cast<uint8_t>(v))), v);
}

// Any other 8-bit value, as other programs write them, lands on the 6-bit value that shows
// nearest to it; plain truncation (v >> 2) would make 7 a 1, shown as 4 instead of 8.
TEST(Narrow8To6, PicksTheSixBitValueThatShowsNearest) {
  for (int v = 0; v < 256; ++v) {
    const int shown = Widen6To8(Narrow8To6(static_cast<uint8_t>(v)));
    for (int c = 0; c < 64; ++c)
      EXPECT_LE(std::abs(shown - v), std::abs(Widen6To8(static_cast<uint8_t>(c)) - v))
          << v << " against " << c;
  }
  EXPECT_EQ(Narrow8To6(7), 2);
  EXPECT_EQ(Narrow8To6(255), 63);
}

}  // namespace
}  // namespace zorva
