#include "editor/core/stored_real.h"

#include <cmath>

namespace zorva {

StoredReal::StoredReal(Extended x) {
  if (x == 0 || !std::isfinite(x)) {
    value_ = x;
    return;
  }
  int exponent;
  // |x| = m * 2^exponent with m in [0.5, 1): the leading 40 bits of m are an integer below 2^40.
  const Extended m = std::frexp(std::fabs(x), &exponent);
  const Extended scaled = std::ldexp(m, 40);  // exact: only the exponent changes
  Extended kept = std::floor(scaled);
  if (scaled - kept >= 0.5L) kept += 1;  // the first dropped bit is 1
  const Extended magnitude = std::ldexp(kept, exponent - 40);
  value_ = x < 0 ? -magnitude : magnitude;
}

int32_t RoundHalfEven(Extended x) {
  const Extended below = std::floor(x);
  const Extended rest = x - below;  // exact: x and its floor share the binade or nearly
  Extended n = below;
  if (rest > 0.5L || (rest == 0.5L && std::fmod(below, 2.0L) != 0)) n += 1;
  return static_cast<int32_t>(n);
}

}  // namespace zorva
