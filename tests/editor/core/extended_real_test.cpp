/*
 * Checks the software arithmetic of ExtendedReal in two ways: against results worked out as exact
 * mantissas and powers of two, and against long double on random operands where that type has a
 * 64-bit mantissa. P and N build the exact operands. Results are mostly compared with SameBits, or
 * by value and sign apart, because == takes +0 and -0 as equal.
 */
#include "editor/core/extended_real.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "support/x87_real.h"

namespace zorva::testing {
namespace {

using Real = ExtendedReal;

// ±m · 2^power.
Real P(uint64_t m, int power) { return Real::Scaled(false, m, power); }
Real N(uint64_t m, int power) { return Real::Scaled(true, m, power); }

constexpr uint64_t AllOnes = ~uint64_t{0};

// Worked out by hand, so they hold on every processor.
TEST(ExtendedReal, RoundsEachResultToNearestWithTiesToEven) {
  const Real one = 1, two = 2, three = 3;
  struct Case {
    const char* what;
    Real got, want;
  };
  // A value from 1 up to 2 has 63 bits after the point, so its unit is 2^-63 and adding 2^-64
  // makes a tie. 1 + 2^-64 falls back to 1, whose mantissa is even; from the odd 1 + 2^-63 the
  // same addition goes up to 1 + 2^-62. Just below 1 the unit is half as large, so there the tie
  // is 2^-65.
  const Case cases[] = {
      {"a tie on adding stays at the even 1", one + P(1, -64), one},
      {"a tie from an odd mantissa goes up", (one + P(1, -63)) + P(1, -64), one + P(1, -62)},
      {"a hair above the tie goes up", one + (P(1, -64) + P(1, -100)), one + P(1, -63)},
      {"a far smaller term only counts as a hair", one + P(1, -63) + P(1, -200), one + P(1, -63)},
      {"the carry out of the top bit", P(AllOnes, -63) + P(1, -63), two},
      {"a tie at the carry goes to the even 2", P(AllOnes, -63) + P(1, -64), two},
      {"cancellation is exact", (one + P(1, -63)) - one, P(1, -63)},
      {"a tie below 1 after borrowing goes to 1", one - P(1, -65), one},
      {"three quarters of a unit below 1", one - P(3, -66), P(AllOnes, -64)},
      {"far apart: 2^100 - 1 is 2^100", P(1, 100) - one, P(1, 100)},
      {"far apart: three quarters of a unit below 2^100", P(1, 100) - P(3, 34), P(AllOnes, 36)},
      {"far apart, a tie at one and a half units", P(1, 100) - P(3, 35), P(AllOnes - 1, 36)},
      {"a tie on multiplying: (1 + 2^-32)^2", (one + P(1, -32)) * (one + P(1, -32)),
       one + P(1, -31)},
      {"below the tie on multiplying", (one + P(3, -33)) * (one + P(3, -33)),
       one + P(3, -32) + P(1, -63)},
      {"a product into the next binade", P(AllOnes, -63) * P(AllOnes, -63), P(AllOnes - 1, -62)},
      {"a third rounds up", one / three, P(0xAAAAAAAAAAAAAAAB, -65)},
      {"two thirds", two / three, P(0xAAAAAAAAAAAAAAAB, -64)},
      {"a tenth", one / Real(10), P(0xCCCCCCCCCCCCCCCD, -67)},
      {"signs multiply", Real(-6) / Real(4), N(3, -1)},
      {"exact quotients", Real(1000000) / Real(-8), Real(-125000)},
  };
  for (const Case& c : cases) EXPECT_TRUE(SameBits(c.got, c.want)) << c.what << ": " << c.got;
}

TEST(ExtendedReal, ZerosKeepTheSignsX87GivesThem) {
  const Real plus = 0, minus = -Real(0), three = 3;
  struct Case {
    const char* what;
    Real got;
    bool negative;
  };
  const Case cases[] = {
      {"x - x", three - three, false},        {"-0 + -0", minus + minus, true},
      {"+0 + -0", plus + minus, false},       {"-0 - +0", minus - plus, true},
      {"+0 - +0", plus - plus, false},        {"0 times -3", plus * -three, true},
      {"-0 times -3", minus * -three, false}, {"-0 / 3", minus / three, true},
      {"-0 + 3 is 3", minus + three, false},
  };
  for (const Case& c : cases) {
    // The -0 + 3 case gives three; the other results must be zeros. The sign has its own check,
    // since a comparison with zero cannot see it.
    EXPECT_TRUE(c.got.IsZero() || c.got == three) << c.what;
    EXPECT_EQ(c.got.negative(), c.negative) << c.what;
  }
  EXPECT_EQ(plus, minus);
  EXPECT_FALSE(minus < plus);
}

TEST(ExtendedReal, ConvertsIntegersAndDoublesExactly) {
  EXPECT_TRUE(SameBits(Real(-7), N(7, 0)));
  // The magnitude 2^31 does not fit in an int32_t, so negating the value before widening it would
  // overflow.
  EXPECT_TRUE(SameBits(Real(std::numeric_limits<int32_t>::min()), N(1, 31)));
  EXPECT_TRUE(SameBits(Real(std::numeric_limits<int32_t>::max()), P(0x7FFFFFFF, 0)));
  // The double 0.1 is exactly this 53-bit mantissa times 2^-56. The conversion must keep that
  // value, not move to a closer tenth.
  EXPECT_TRUE(SameBits(Real(0.1), P(0x1999999999999A, -56)));
  EXPECT_TRUE(SameBits(Real(-0.5), N(1, -1)));
  // A subnormal double has no implicit leading 1, so its mantissa has to be shifted up to become
  // the normal form that P builds.
  EXPECT_TRUE(SameBits(Real(std::numeric_limits<double>::denorm_min()), P(1, -1074)));
  EXPECT_TRUE(Real(-0.0).IsZero() && Real(-0.0).negative());
}

TEST(ExtendedReal, OrdersAsTheRealNumbers) {
  // In numbers: -1024, -3, a hair above -1, -2^-300, 0, 2^-300, a hair below 1, 1, and (2 - 2^-63)
  // + 2^-63, which is exactly 2.
  const Real ascending[] = {N(1, 10),        Real(-3), N(AllOnes, -64),
                            N(1, -300),      Real(0),  P(1, -300),
                            P(AllOnes, -64), Real(1),  P(AllOnes, -63) + P(1, -63)};
  for (size_t i = 0; i < std::size(ascending); ++i) {
    for (size_t j = 0; j < std::size(ascending); ++j) {
      EXPECT_EQ(ascending[i] < ascending[j], i < j) << i << " " << j;
      EXPECT_EQ(ascending[i] == ascending[j], i == j) << i << " " << j;
    }
  }
}

// The x87 unit itself as the reference: random operands of every shape through the four
// operations and the comparison. A few hundred thousand here; the bench sweeps millions.
TEST(ExtendedReal, GivesTheX87BitsOnRandomOperands) {
  if (!HasX87) GTEST_SKIP() << "long double has no 64-bit mantissa here";
  RandomReals random(21);
  int mismatches = 0;
  // The limit is tested once a pass and a pass can add four mismatches, so a broken operation logs
  // at most 13 before the loop ends.
  for (int i = 0; i < 250000 && mismatches < 10; ++i) {
    const int span = i % 2 ? 3 : 200;  // neighbouring exponents cancel and tie most
    const Real a = random.Next(span), b = random.Next(span);
    const long double x = ToLongDouble(a), y = ToLongDouble(b);
    // The conversions must be exact both ways, or a later mismatch could come from them and not
    // from the arithmetic.
    ASSERT_TRUE(SameBits(FromLongDouble(x), a)) << a;
    // When b is zero, both sides of the '/' entry give back the dividend, so division by zero is
    // left out without skipping the pair for the other operations.
    const struct {
      char op;
      Real got;
      long double want;
    } results[] = {{'+', a + b, x + y},
                   {'-', a - b, x - y},
                   {'*', a * b, x * y},
                   {'/', b.IsZero() ? a : a / b, y == 0 ? x : x / y}};
    for (const auto& r : results) {
      if (!SameBits(r.got, FromLongDouble(r.want))) {
        ++mismatches;
        ADD_FAILURE() << a << " " << r.op << " " << b << " gave " << r.got << ", x87 "
                      << FromLongDouble(r.want);
      }
    }
    ASSERT_EQ(a < b, x < y) << a << " < " << b;
    ASSERT_EQ(a == b, x == y) << a << " == " << b;
  }
}

}  // namespace
}  // namespace zorva::testing
