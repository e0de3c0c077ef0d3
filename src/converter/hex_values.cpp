/*
 * Turns bytes into their ",$XX" text, sixteen at a time. A table of all 256 values is built first,
 * and the table version copies from it value by value. Where SSE2 is there, WriteSixteenValues
 * computes the digits in registers instead; elsewhere it calls the table version.
 */
#include "converter/hex_values.h"

#include <cstring>

#include "converter/include_writer.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace datinc {
namespace {

constexpr std::array<std::array<char, 4>, 256> MakeValueTable() {
  std::array<std::array<char, 4>, 256> table{};
  for (int b = 0; b < 256; ++b) {
    std::array<char, 2> hex = HexByte(static_cast<uint8_t>(b));
    table[b] = {',', '$', hex[0], hex[1]};
  }
  return table;
}

}  // namespace

const std::array<std::array<char, 4>, 256> ValueText = MakeValueTable();

void WriteSixteenValuesByTable(const uint8_t* bytes, char* text) {
  for (int k = 0; k < 16; ++k) std::memcpy(text + 4 * k, ValueText[bytes[k]].data(), 4);
}

#if defined(__SSE2__)
// Both digits of all 16 bytes at once: a nibble n becomes '0' + n, plus 7 more from 10 on
// (to reach 'A'), then the digit pairs are interleaved with ",$".
void WriteSixteenValues(const uint8_t* bytes, char* text) {
  const __m128i nibble = _mm_set1_epi8(0x0F);
  const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
  auto digits = [](__m128i n) {
    // The comparison is signed, which is safe for nibbles of 0 to 15. Nibble 10 gives 10 + 48 + 7
    // = 65, "A"; nibble 3 gets no 7 and gives 51, "3".
    __m128i letter = _mm_cmpgt_epi8(n, _mm_set1_epi8(9));
    return _mm_add_epi8(_mm_add_epi8(n, _mm_set1_epi8('0')),
                        _mm_and_si128(letter, _mm_set1_epi8('A' - '0' - 10)));
  };
  // The shift works on 16-bit lanes, so bits of the neighbouring byte slide in; the mask drops
  // them.
  const __m128i high = digits(_mm_and_si128(_mm_srli_epi16(x, 4), nibble));
  const __m128i low = digits(_mm_and_si128(x, nibble));
  const __m128i pairs0 = _mm_unpacklo_epi8(high, low);  // H0 L0 H1 L1 ... H7 L7
  const __m128i pairs1 = _mm_unpackhi_epi8(high, low);
  // The comma is the low byte, so it comes first in memory.
  const __m128i commaDollar = _mm_set1_epi16(static_cast<short>(',' | ('$' << 8)));
  __m128i* out = reinterpret_cast<__m128i*>(text);
  _mm_storeu_si128(out + 0, _mm_unpacklo_epi16(commaDollar, pairs0));
  _mm_storeu_si128(out + 1, _mm_unpackhi_epi16(commaDollar, pairs0));
  _mm_storeu_si128(out + 2, _mm_unpacklo_epi16(commaDollar, pairs1));
  _mm_storeu_si128(out + 3, _mm_unpackhi_epi16(commaDollar, pairs1));
}
#else
void WriteSixteenValues(const uint8_t* bytes, char* text) {
  WriteSixteenValuesByTable(bytes, text);
}
#endif

}  // namespace datinc
