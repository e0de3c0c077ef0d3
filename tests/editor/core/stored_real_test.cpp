#include "editor/core/stored_real.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zorva {
namespace {

TEST(StoredReal, KeepsFortyLeadingBitsAndRoundsUpOnTheFirstDroppedBit) {
  const Extended u = std::ldexp(1.0L, -39);  // one unit in the last kept place of 1.x
  struct Case {
    const char* what;
    Extended in, stored;
  };
  const Case cases[] = {
      {"zero", 0, 0},
      {"small integers are exact", 13, 13},
      {"40 bits are exact", std::ldexp(1.0L, 40) - 1, std::ldexp(1.0L, 40) - 1},
      {"41 bits: the last one is dropped, rounding up", std::ldexp(1.0L, 41) - 1,
       std::ldexp(1.0L, 41)},
      {"first dropped bit 1", 1 + u / 2, 1 + u},
      {"first dropped bit 0", 1 + u / 4, 1},
      {"first dropped bit 0, later ones 1", 1 + u / 2 - std::ldexp(1.0L, -63), 1},
      {"negative values round in magnitude", -(1 + u / 2), -(1 + u)},
      {"halves are exact", 6.5L, 6.5L},
      {"tiny", std::ldexp(1.0L, -100) * (1 + u / 2), std::ldexp(1.0L, -100) * (1 + u)},
  };
  for (const Case& c : cases) EXPECT_EQ(StoredReal(c.in).value(), c.stored) << c.what;
}

TEST(StoredReal, AStoredThirdHasFortySignificantBits) {
  const Extended third = StoredReal(1.0L / 3).value();
  // 1/3 = 0.010101... in binary: the 40 bits from the first 1 (2^-2 to 2^-41) end in a 0, and
  // the first dropped bit (2^-42) is a 1, so the stored value lies above 1/3 by under 2^-42.
  EXPECT_GT(third, 1.0L / 3);
  EXPECT_LT(third, 1.0L / 3 + std::ldexp(1.0L, -42));
  EXPECT_EQ(std::ldexp(third, 41), std::floor(std::ldexp(third, 41))) << "no bit past the 40th";
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  const std::pair<Extended, int> cases[] = {
      {0.5L, 0},   {1.5L, 2},   {2.5L, 2},
      {-0.5L, 0},  {-1.5L, -2}, {-2.5L, -2},
      {2.49L, 2},  {2.51L, 3},  {7, 7},
      {-7.2L, -7}, {-7.6L, -8}, {6.5L + std::ldexp(1.0L, -30), 7},  // a hair above the half
  };
  for (auto [x, n] : cases) EXPECT_EQ(RoundHalfEven(x), n) << static_cast<double>(x);
}

}  // namespace
}  // namespace zorva
