#include "editor/core/extended_trig.h"

#include <array>

#include "editor/core/stored_real.h"

namespace zorva {

namespace {

using Real = ExtendedReal;

constexpr Real TwoOverPi = Real::Scaled(false, 0xA2F9836E4E44152A, -64);
// π/2 in three parts: two of 59 bits, so that k times each is exact for k below 32, and the
// next 64 bits, rounded.
constexpr Real HalfPi1 = Real::Scaled(false, 0x6487ED5110B4611, -58);
constexpr Real HalfPi2 = Real::Scaled(false, 0x5313198A2E03707, -117);
constexpr Real HalfPi3 = Real::Scaled(false, 0xD129024E088A67CC, -183);

// The Taylor series in Horner form, sin r = r (1 − r²/(2·3) (1 − r²/(4·5) (1 − ...))) and
// cos r = 1 − r²/(1·2) (1 − r²/(3·4) (1 − ...)), with the reciprocals of the factors. Ten
// terms each leave under 2^-67 of the sum for |r| up to π/4.
constexpr int Terms = 10;
constexpr std::array<Real, Terms> Reciprocals(int first) {
  std::array<Real, Terms> r{};
  for (int k = 0; k < Terms; ++k) r[k] = Real(1) / Real((first + 2 * k) * (first + 2 * k + 1));
  return r;
}
constexpr std::array<Real, Terms> SineFactors = Reciprocals(2);
constexpr std::array<Real, Terms> CosineFactors = Reciprocals(1);

Real Series(const std::array<Real, Terms>& factors, Real r2) {
  Real t = 1;
  for (int k = Terms - 1; k >= 0; --k) t = Real(1) - r2 * factors[k] * t;
  return t;
}

}  // namespace

SineCosine SineAndCosine(Real a) {
  // a = k π/2 + r with |r| about π/4 at most. a − k·HalfPi1 is exact (the two lie within a
  // factor of two of each other, or k is 0), and so is the next difference where r is small,
  // so r keeps its relative accuracy next to the axes too.
  const int32_t k = RoundHalfEven(a * TwoOverPi);
  const Real n = k;
  const Real r = ((a - n * HalfPi1) - n * HalfPi2) - n * HalfPi3;
  const Real r2 = r * r;
  const Real s = r * Series(SineFactors, r2);
  const Real c = Series(CosineFactors, r2);
  switch (k & 3) {
    case 0:
      return {s, c};
    case 1:
      return {c, -s};
    case 2:
      return {-s, -c};
    default:
      return {-c, s};
  }
}

}  // namespace zorva
