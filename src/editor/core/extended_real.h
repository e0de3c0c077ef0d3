// A real with a 64-bit mantissa, computed in software so that every processor gives the same
// bits: each operation's exact result is rounded to nearest, ties to even, at 64 bits, as the
// x87 unit does in its default precision (C++'s long double on x86). Only finite values, with
// a wide exponent and no subnormals: the editor's values (colour components, sides, angles)
// lie far from overflow and underflow, and it divides only by counts and sides above zero.
// Zeros keep their sign as x87 gives it.
#pragma once

#include <bit>
#include <compare>
#include <cstdint>

namespace zorva {

class ExtendedReal {
 public:
  constexpr ExtendedReal() = default;  // +0
  // Exact. Implicit, as an integer operand of long double arithmetic converts.
  constexpr ExtendedReal(int32_t n)  // NOLINT(google-explicit-constructor)
      : ExtendedReal(
            Scaled(n < 0, n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n), 0)) {}
  // Exact too: a finite double's 53 bits fit.
  constexpr explicit ExtendedReal(double x) : ExtendedReal(FromDouble(x)) {}

  // ±m · 2^power, exact.
  static constexpr ExtendedReal Scaled(bool negative, uint64_t m, int32_t power) {
    if (m == 0) return Raw(negative, 0, 0);
    const int z = std::countl_zero(m);
    return Raw(negative, power + 63 - z, m << z);
  }

  // The value is ±mantissa() · 2^(exponent() − 63), the mantissa's top bit set unless zero.
  constexpr bool negative() const { return negative_; }
  constexpr int32_t exponent() const { return exponent_; }
  constexpr uint64_t mantissa() const { return mantissa_; }
  constexpr bool IsZero() const { return mantissa_ == 0; }

  constexpr ExtendedReal operator-() const { return Raw(!negative_, exponent_, mantissa_); }

  friend constexpr ExtendedReal operator+(ExtendedReal a, ExtendedReal b) {
    if (b.IsZero()) return a.IsZero() ? Raw(a.negative_ && b.negative_, 0, 0) : a;
    if (a.IsZero()) return b;
    if (a.exponent_ < b.exponent_ || (a.exponent_ == b.exponent_ && a.mantissa_ < b.mantissa_)) {
      const ExtendedReal t = a;
      a = b;
      b = t;
    }
    // b aligned to a as 128 bits; what falls off the end still counts, as a 1 in the lowest
    // bit, far below the rounding place.
    const int64_t shift = int64_t{a.exponent_} - b.exponent_;
    uint64_t bHigh = 0, bLow = 0;
    if (shift == 0) {
      bHigh = b.mantissa_;
    } else if (shift < 64) {
      bHigh = b.mantissa_ >> shift;
      bLow = b.mantissa_ << (64 - shift);
    } else if (shift < 128) {
      bLow = b.mantissa_ >> (shift - 64);
      if (shift > 64 && (b.mantissa_ << (128 - shift)) != 0) bLow |= 1;
    } else {
      bLow = 1;
    }
    int32_t e = a.exponent_;
    uint64_t high = a.mantissa_, low = bLow;
    if (a.negative_ == b.negative_) {
      high += bHigh;
      if (high < bHigh) {  // carried out: one place to the right
        low = (low >> 1) | (high << 63) | (low & 1);
        high = (high >> 1) | TopBit;
        ++e;
      }
    } else {
      low = 0 - bLow;
      high = high - bHigh - (bLow != 0);
      if (high == 0 && low == 0) return ExtendedReal();  // an exact zero is +0
      if (high == 0) {
        high = low;
        low = 0;
        e -= 64;
      }
      // Only a difference with no bit dropped above moves more than one place.
      const int z = std::countl_zero(high);
      if (z != 0) {
        high = (high << z) | (low >> (64 - z));
        low <<= z;
        e -= z;
      }
    }
    return Rounded(a.negative_, e, high, low);
  }

  friend constexpr ExtendedReal operator-(ExtendedReal a, ExtendedReal b) { return a + -b; }

  friend constexpr ExtendedReal operator*(ExtendedReal a, ExtendedReal b) {
    const bool negative = a.negative_ != b.negative_;
    if (a.IsZero() || b.IsZero()) return Raw(negative, 0, 0);
    // The exact 128-bit product of the mantissas, from 32-bit halves.
    const uint64_t a0 = a.mantissa_ & 0xFFFFFFFF, a1 = a.mantissa_ >> 32;
    const uint64_t b0 = b.mantissa_ & 0xFFFFFFFF, b1 = b.mantissa_ >> 32;
    const uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFF) + (p10 & 0xFFFFFFFF);
    uint64_t high = p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
    uint64_t low = (middle << 32) | (p00 & 0xFFFFFFFF);
    int32_t e = a.exponent_ + b.exponent_;
    if ((high & TopBit) != 0) {
      ++e;
    } else {
      high = (high << 1) | (low >> 63);
      low <<= 1;
    }
    return Rounded(negative, e, high, low);
  }

  // b is not zero.
  friend constexpr ExtendedReal operator/(ExtendedReal a, ExtendedReal b) {
    const bool negative = a.negative_ != b.negative_;
    if (a.IsZero()) return Raw(negative, 0, 0);
    // Long division, one quotient bit a step, the remainder below the divisor throughout.
    const uint64_t d = b.mantissa_;
    uint64_t r = a.mantissa_;
    const auto nextBit = [&r, d] {
      const bool carry = (r & TopBit) != 0;
      r <<= 1;
      if (carry || r >= d) {
        r -= d;
        return uint64_t{1};
      }
      return uint64_t{0};
    };
    int32_t e = a.exponent_ - b.exponent_;
    if (r >= d) {
      r -= d;
    } else {
      --e;
      nextBit();  // always 1: twice a mantissa exceeds any other
    }
    uint64_t q = 1;
    for (int i = 0; i < 63; ++i) q = (q << 1) | nextBit();
    const uint64_t half = nextBit() << 63;
    return Rounded(negative, e, q, half | (r != 0));
  }

  friend constexpr bool operator==(ExtendedReal a, ExtendedReal b) {
    return (a <=> b) == std::strong_ordering::equal;
  }
  // +0 and −0 are equal, as on x87.
  friend constexpr std::strong_ordering operator<=>(ExtendedReal a, ExtendedReal b) {
    if (a.IsZero() && b.IsZero()) return std::strong_ordering::equal;
    const int signA = a.IsZero() ? 0 : a.negative_ ? -1 : 1;
    const int signB = b.IsZero() ? 0 : b.negative_ ? -1 : 1;
    if (signA != signB) return signA <=> signB;
    const std::strong_ordering magnitude =
        a.exponent_ != b.exponent_ ? a.exponent_ <=> b.exponent_ : a.mantissa_ <=> b.mantissa_;
    return signA > 0 ? magnitude : 0 <=> magnitude;
  }

 private:
  static constexpr uint64_t TopBit = uint64_t{1} << 63;

  static constexpr ExtendedReal Raw(bool negative, int32_t exponent, uint64_t mantissa) {
    ExtendedReal x;
    x.negative_ = negative;
    x.exponent_ = mantissa == 0 ? 0 : exponent;
    x.mantissa_ = mantissa;
    return x;
  }

  // high's top bit is set; low holds the bits below the 64th, any dropped ones as its lowest.
  static constexpr ExtendedReal Rounded(bool negative, int32_t exponent, uint64_t high,
                                        uint64_t low) {
    if (low > TopBit || (low == TopBit && (high & 1) != 0)) {
      if (++high == 0) {
        high = TopBit;
        ++exponent;
      }
    }
    return Raw(negative, exponent, high);
  }

  static constexpr ExtendedReal FromDouble(double x) {
#if defined(__cpp_lib_bit_cast)
    const auto bits = std::bit_cast<uint64_t>(x);
#else
    // Emscripten 3.1's libc++ has no std::bit_cast; the compiler's builtin is the same.
    const auto bits = __builtin_bit_cast(uint64_t, x);
#endif
    const bool negative = (bits >> 63) != 0;
    const auto biased = static_cast<int32_t>((bits >> 52) & 0x7FF);
    const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
    if (biased == 0) return Scaled(negative, fraction, -1074);  // zero or subnormal
    return Scaled(negative, fraction | (uint64_t{1} << 52), biased - 1075);
  }

  bool negative_ = false;
  int32_t exponent_ = 0;
  uint64_t mantissa_ = 0;
};

}  // namespace zorva
