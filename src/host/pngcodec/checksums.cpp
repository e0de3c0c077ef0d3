#include "host/pngcodec/checksums.h"

#include <algorithm>

namespace zorva::pngcodec {

uint32_t Adler32(std::span<const uint8_t> bytes, uint32_t adler) {
  constexpr uint32_t Base = 65521;
  // 5552 bytes is the most that can be summed before the second sum could overflow 32 bits.
  constexpr size_t Run = 5552;
  uint32_t a = adler & 0xFFFF, b = adler >> 16;
  for (size_t at = 0; at < bytes.size(); at += Run) {
    const size_t end = std::min(bytes.size(), at + Run);
    for (size_t i = at; i < end; ++i) {
      a += bytes[i];
      b += a;
    }
    a %= Base;
    b %= Base;
  }
  return b << 16 | a;
}

}  // namespace zorva::pngcodec
