#include "host/png/colour_depth.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zorva {
namespace {

// Narrowing undoes the window's widening exactly, so a palette survives a trip through a PNG.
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
