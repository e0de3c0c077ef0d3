#include "editor/core/stored_real.h"

#include <gtest/gtest.h>

#include "support/x87_real.h"

namespace zorva::testing {
namespace {

// m · 2^power.
Extended Power2(uint64_t m, int power) { return Extended::Scaled(false, m, power); }

TEST(StoredReal, KeepsFortyLeadingBitsAndRoundsUpOnTheFirstDroppedBit) {
  const Extended one = 1, u = Power2(1, -39);  // one unit in the last kept place of 1.x
  struct Case {
    const char* what;
    Extended in, stored;
  };
  const Case cases[] = {
      {"zero", 0, 0},
      {"small integers are exact", 13, 13},
      {"40 bits are exact", Power2((uint64_t{1} << 40) - 1, 0), Power2((uint64_t{1} << 40) - 1, 0)},
      {"41 bits: the last one is dropped, rounding up", Power2((uint64_t{1} << 41) - 1, 0),
       Power2(1, 41)},
      {"first dropped bit 1", one + Power2(1, -40), one + u},
      {"first dropped bit 0", one + Power2(1, -41), one},
      {"first dropped bit 0, later ones 1", one + Power2(1, -40) - Power2(1, -63), one},
      {"negative values round in magnitude", -(one + Power2(1, -40)), -(one + u)},
      {"halves are exact", Extended(6.5), Extended(6.5)},
      {"tiny", Power2((uint64_t{1} << 40) + 1, -140), Power2((uint64_t{1} << 39) + 1, -139)},
  };
  for (const Case& c : cases) EXPECT_TRUE(SameBits(StoredReal(c.in).value(), c.stored)) << c.what;
  EXPECT_TRUE(StoredReal(-Extended(0)).value().negative()) << "a zero keeps its sign";
}

TEST(StoredReal, AStoredThirdHasFortySignificantBits) {
  const Extended third = StoredReal(Extended(1) / 3).value();
  // 1/3 = 0.010101... in binary: the 40 bits from the first 1 (2^-2 to 2^-41) end in a 0, and
  // the first dropped bit (2^-42) is a 1, so the stored value lies above 1/3 by under 2^-42.
  EXPECT_TRUE(SameBits(third, Power2(0xAAAAAAAAAB, -41)));
  EXPECT_GT(third, Extended(1) / 3);
  EXPECT_LT(third, Extended(1) / 3 + Power2(1, -42));
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  const std::pair<Extended, int> cases[] = {
      {Extended(0.5), 0},
      {Extended(1.5), 2},
      {Extended(2.5), 2},
      {Extended(-0.5), 0},
      {Extended(-1.5), -2},
      {Extended(-2.5), -2},
      {Extended(2.49), 2},
      {Extended(2.51), 3},
      {7, 7},
      {Extended(-7.2), -7},
      {Extended(-7.6), -8},
      {Extended(0.25), 0},
      {Extended(6.5) + Power2(1, -30), 7},  // a hair above the half
      {Extended(0.5) + Power2(1, -63), 1},
      {Extended(0.5) - Power2(1, -64), 0},
      {Power2(0x7FFFFFFF, 0), 0x7FFFFFFF},
      {Extended(1073741823.5), 1073741824},
  };
  for (auto [x, n] : cases) EXPECT_EQ(RoundHalfEven(x), n) << x;
}

// The keep rule and the rounding to an integer against the same rules worked on x87 long
// doubles, over random values of every shape.
TEST(StoredReal, KeepsAndRoundsAsOnX87) {
  if (!HasX87) GTEST_SKIP() << "long double has no 64-bit mantissa here";
  RandomReals random(40);
  for (int i = 0; i < 200000; ++i) {
    const Extended x = random.Next(i % 2 ? 200 : 29);
    const long double y = ToLongDouble(x);
    ASSERT_TRUE(SameBits(StoredReal(x).value(), FromLongDouble(StoredLongDouble(y)))) << x;
    if (x.IsZero() || x.exponent() < 30) {
      ASSERT_EQ(RoundHalfEven(x), RoundHalfEvenLongDouble(y)) << x;
    }
  }
}

}  // namespace
}  // namespace zorva::testing
