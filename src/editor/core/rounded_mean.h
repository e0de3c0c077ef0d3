// The mean of a sum of whole numbers, rounded to the nearest integer with halves to the even
// neighbour, as the filters round their averages.
#pragma once

#include <cstdint>

namespace zorva {

// sum / count for sum >= 0 and count > 0, in integers. The filters' means are quotients of
// exact integers evaluated with a 64-bit mantissa and then rounded; for the sizes they meet
// (count at most 100, sums far below 2^31) this is the same: a quotient that is not exactly
// k + 1/2 lies at least 1/(2 count) away from it, far beyond the 2^-64 relative error of one
// extended division, so it rounds to the same side, and an exact half is exact in both.
constexpr int32_t MeanHalfEven(int32_t sum, int32_t count) {
  const int32_t quotient = sum / count, twiceRest = 2 * (sum % count);
  if (twiceRest > count || (twiceRest == count && quotient % 2 != 0)) return quotient + 1;
  return quotient;
}

}  // namespace zorva
