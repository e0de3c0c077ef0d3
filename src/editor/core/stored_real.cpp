#include "editor/core/stored_real.h"

namespace zorva {

StoredReal::StoredReal(Extended x) {
  constexpr int Dropped = 64 - 40;
  uint64_t kept = x.mantissa() >> Dropped;
  int32_t exponent = x.exponent();
  if (((x.mantissa() >> (Dropped - 1)) & 1) != 0 && ++kept == uint64_t{1} << 40) {
    kept >>= 1;  // 1.11...1 rounded up to 10.00...0
    ++exponent;
  }
  value_ = Extended::Scaled(x.negative(), kept, exponent - 39);
}

int32_t RoundHalfEven(Extended x) {
  if (x.IsZero() || x.exponent() < -1) return 0;  // below one half
  // The integer part, and the fraction as 64 binary places: at most 31 integer bits.
  const int integerBits = x.exponent() + 1;
  const uint64_t whole = integerBits == 0 ? 0 : x.mantissa() >> (64 - integerBits);
  const uint64_t fraction = x.mantissa() << integerBits;
  constexpr uint64_t Half = uint64_t{1} << 63;
  const uint64_t n = whole + (fraction > Half || (fraction == Half && (whole & 1) != 0));
  return static_cast<int32_t>(x.negative() ? 0 - n : n);
}

}  // namespace zorva
