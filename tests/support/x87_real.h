// The x87 unit's own extended arithmetic beside the software one, for the tests that compare
// the two: conversions both ways, exact where long double has a 64-bit mantissa (x86), and the
// 40-bit keep rule and the rounding to an integer written on long double.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>

#include "editor/core/extended_real.h"

namespace zorva::testing {

constexpr bool HasX87 = LDBL_MANT_DIG == 64;

inline long double ToLongDouble(ExtendedReal x) {
  const long double m = std::ldexp(static_cast<long double>(x.mantissa()), x.exponent() - 63);
  return x.negative() ? -m : m;
}

inline ExtendedReal FromLongDouble(long double x) {
  int e = 0;
  const long double m = std::frexp(std::fabs(x), &e);
  const auto bits = static_cast<uint64_t>(std::ldexp(m, 64));
  return ExtendedReal::Scaled(std::signbit(x), bits, e - 64);
}

// The same bits, telling −0 from +0.
inline bool SameBits(ExtendedReal a, ExtendedReal b) {
  return a.negative() == b.negative() && a.exponent() == b.exponent() &&
         a.mantissa() == b.mantissa();
}

// Stores x with its 40 leading bits, rounded up in magnitude when the first dropped bit is 1.
inline long double StoredLongDouble(long double x) {
  if (x == 0) return x;
  int exponent;
  const long double scaled = std::ldexp(std::frexp(std::fabs(x), &exponent), 40);
  long double kept = std::floor(scaled);
  if (scaled - kept >= 0.5L) kept += 1;
  const long double magnitude = std::ldexp(kept, exponent - 40);
  return x < 0 ? -magnitude : magnitude;
}

inline int32_t RoundHalfEvenLongDouble(long double x) {
  const long double below = std::floor(x);
  const long double rest = x - below;
  long double n = below;
  if (rest > 0.5L || (rest == 0.5L && std::fmod(below, 2.0L) != 0)) n += 1;
  return static_cast<int32_t>(n);
}

// Operands that reach every path of the arithmetic: mantissas of any length from one bit to
// 64 (short ones make exact results and ties), runs of ones (carries), both signs, zeros,
// exponents close together (cancellation, ties on adding) and far apart.
class RandomReals {
 public:
  explicit RandomReals(uint64_t seed) : bits_(seed) {}

  ExtendedReal Next(int exponentSpan) {
    const uint64_t pick = bits_();
    if (pick % 64 == 0) return ExtendedReal::Scaled(((pick >> 6) & 1) != 0, 0, 0);
    const int length = 1 + static_cast<int>((pick >> 8) % 64);
    uint64_t m = bits_() | 1;
    if ((pick >> 16) % 8 == 0) m = ~uint64_t{0};  // all ones
    if ((pick >> 20) % 8 == 0) m ^= uint64_t{1} << ((pick >> 24) % 64);
    m = length == 64 ? m : m & ((uint64_t{1} << length) - 1);
    m |= uint64_t{1} << (length - 1);
    const int exponent = static_cast<int>((pick >> 32) % (2 * exponentSpan + 1)) - exponentSpan;
    return ExtendedReal::Scaled(((pick >> 7) & 1) != 0, m, exponent - length + 1);
  }

 private:
  std::mt19937_64 bits_;
};

}  // namespace zorva::testing

namespace zorva {

// As ±0x<mantissa>p<power of two>, for failure messages.
inline std::ostream& operator<<(std::ostream& os, ExtendedReal x) {
  return os << (x.negative() ? "-" : "+") << "0x" << std::hex << x.mantissa() << std::dec << "p"
            << x.exponent() - 63;
}

}  // namespace zorva
