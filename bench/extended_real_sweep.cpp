// The software real arithmetic against the x87 unit over millions of random operands (the
// unit test takes a few hundred thousand): the four operations, the comparison, the 40-bit
// keep rule and the rounding to an integer, each result compared bit for bit, zeros' signs
// included. Prints the count of each and any mismatch; exits 1 on one.
// `build/bench/extended_real_sweep [MILLIONS] [SEED]` (default 10 million pairs, seed 1).
#include <cstdio>
#include <cstdlib>

#if defined(__x86_64__) || defined(__i386__)

#include <chrono>

#include "editor/core/stored_real.h"
#include "support/x87_real.h"

using zorva::ExtendedReal;
using namespace zorva::testing;

int main(int argc, char** argv) {
  const long pairs = (argc > 1 ? std::atol(argv[1]) : 10) * 1000000L;
  RandomReals random(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1);
  long checked = 0, mismatches = 0;
  const auto report = [&](const char* what, ExtendedReal a, ExtendedReal b) {
    if (++mismatches <= 20)
      std::printf("mismatch in %s: a %s%016llx p%d, b %s%016llx p%d\n", what,
                  a.negative() ? "-" : "+", static_cast<unsigned long long>(a.mantissa()),
                  a.exponent(), b.negative() ? "-" : "+",
                  static_cast<unsigned long long>(b.mantissa()), b.exponent());
  };
  const auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < pairs; ++i) {
    const int span = i % 4 == 0 ? 1000 : i % 4 == 1 ? 70 : i % 4 == 2 ? 3 : 0;
    const ExtendedReal a = random.Next(span), b = random.Next(span);
    const long double x = ToLongDouble(a), y = ToLongDouble(b);
    if (!SameBits(a + b, FromLongDouble(x + y))) report("+", a, b);
    if (!SameBits(a - b, FromLongDouble(x - y))) report("-", a, b);
    if (!SameBits(a * b, FromLongDouble(x * y))) report("*", a, b);
    if (!b.IsZero() && !SameBits(a / b, FromLongDouble(x / y))) report("/", a, b);
    if ((a < b) != (x < y) || (a == b) != (x == y)) report("comparison", a, b);
    if (!SameBits(zorva::StoredReal(a).value(), FromLongDouble(StoredLongDouble(x))))
      report("keep", a, b);
    if (a.exponent() < 30 && zorva::RoundHalfEven(a) != RoundHalfEvenLongDouble(x))
      report("rounding", a, b);
    checked += 7;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%ld operand pairs, %ld results compared with x87 in %.1f s: %ld mismatches\n", pairs,
              checked, seconds, mismatches);
  return mismatches == 0 ? 0 : 1;
}

#else

int main() {
  std::puts("extended_real_sweep: needs x87 (x86) to compare with");
  return 0;
}

#endif
