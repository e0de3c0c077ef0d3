#include "host/pngcodec/checksums.h"

#include <algorithm>
#include <array>

namespace zorva::pngcodec {

namespace {

constexpr std::array<uint32_t, 256> CrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

constexpr std::array<uint32_t, 256> Table = CrcTable();

}  // namespace

uint32_t Crc32(std::span<const uint8_t> bytes, uint32_t crc) {
  uint32_t c = ~crc;
  for (const uint8_t b : bytes) c = Table[(c ^ b) & 0xFF] ^ (c >> 8);
  return ~c;
}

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
