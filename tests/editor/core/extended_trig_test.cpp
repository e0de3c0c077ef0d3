#include "editor/core/extended_trig.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/x87_real.h"

namespace zorva::testing {
namespace {

using Real = ExtendedReal;

double ToDouble(Real x) {
  const double m = std::ldexp(static_cast<double>(x.mantissa()), x.exponent() - 63);
  return x.negative() ? -m : m;
}

TEST(SineAndCosine, AreExactAtZero) {
  const SineCosine sc = SineAndCosine(0);
  EXPECT_TRUE(SameBits(sc.sine, Real(0)));
  EXPECT_TRUE(SameBits(sc.cosine, Real(1)));
}

// On any processor: near the double library's values over the angles the ellipse takes, in
// every quadrant and beyond 2π, and for negative angles.
TEST(SineAndCosine, FollowTheCurvesInEveryQuadrant) {
  for (int i = -700; i <= 700; ++i) {
    const Real a = Real(i) / 100;
    const SineCosine sc = SineAndCosine(a);
    const double x = ToDouble(a);
    ASSERT_NEAR(ToDouble(sc.sine), std::sin(x), 1e-15) << x;
    ASSERT_NEAR(ToDouble(sc.cosine), std::cos(x), 1e-15) << x;
  }
}

// Units in the last place between the series and x87's long double sinl and cosl, over 100000
// angles in 0..2π and the 40-bit angles next to the axes, where the values are smallest.
TEST(SineAndCosine, LieWithinFourUnitsOfTheX87Library) {
  if (!HasX87) GTEST_SKIP() << "long double has no 64-bit mantissa here";
  const auto ulps = [](Real got, long double want) {
    int e = 0;
    std::frexp(want, &e);
    return std::fabs(static_cast<double>(std::ldexp(ToLongDouble(got) - want, 64 - e)));
  };
  double worst = 0;
  const auto check = [&](Real a) {
    const SineCosine sc = SineAndCosine(a);
    const long double x = ToLongDouble(a);
    worst = std::max({worst, ulps(sc.sine, std::sin(x)), ulps(sc.cosine, std::cos(x))});
  };
  for (int i = 0; i < 100000; ++i) check(Real(i) * Real::Scaled(false, 0xC90FDAA22168C235, -77));
  for (int quarter = 1; quarter <= 4; ++quarter) {
    // The stored reals nearest quarter·π/2.
    const Real axis = Real(quarter) * Real::Scaled(false, 0xC90FDAA22168C235, -63);
    const uint64_t m = axis.mantissa() >> 24 << 24;
    for (int k = -3; k <= 3; ++k)
      check(Real::Scaled(false, m + (static_cast<uint64_t>(k + 8) << 24) - (uint64_t{8} << 24),
                         axis.exponent() - 63));
  }
  EXPECT_LE(worst, 4) << "worst " << worst << " units";
  RecordProperty("worst_ulps", std::to_string(worst));
}

}  // namespace
}  // namespace zorva::testing
