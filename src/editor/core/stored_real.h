// The editor's real arithmetic. Every operation is evaluated with a 64-bit mantissa, rounded
// to nearest with ties to even (x87 extended precision, C++'s long double on x86); a real kept
// from one step to the next is stored with a 40-bit mantissa, its 40 leading bits kept and
// one unit added in the last kept place when the first dropped bit is 1. Those rules matter
// only at exact halves, and there they decide which colour a blend or a filter gives.
// The operations are done in software (extended_real.h), so every processor gives the same
// bits as x87 does.
#pragma once

#include <cstdint>

#include "editor/core/extended_real.h"

namespace zorva {

// One operation's result: 64-bit mantissa.
using Extended = ExtendedReal;

// A real as kept between steps.
class StoredReal {
 public:
  constexpr StoredReal() = default;
  // Stores x: 40 leading bits of its mantissa, rounded up in magnitude when the first dropped
  // bit is 1.
  explicit StoredReal(Extended x);

  Extended value() const { return value_; }
  bool operator==(const StoredReal&) const = default;

 private:
  Extended value_;
};

// The nearest integer, an exact half going to the even neighbour; |x| is below 2^31.
int32_t RoundHalfEven(Extended x);

}  // namespace zorva
