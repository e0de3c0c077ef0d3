#include "host/pngcodec/deflate.h"

#include <algorithm>
#include <array>

#include "host/pngcodec/checksums.h"

namespace zorva::pngcodec {

namespace {

constexpr size_t Window = 32768;
constexpr size_t MinMatch = 3;
constexpr size_t MaxMatch = 258;
// How many earlier places with the same three bytes are tried: enough for a picture's rows.
constexpr int Tries = 64;
constexpr int HashBits = 15;

constexpr std::array<uint16_t, 29> LengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                 15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<uint8_t, 29> LengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<uint16_t, 30> DistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<uint8_t, 30> DistanceExtra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                   4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                   9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

class BitWriter {
 public:
  explicit BitWriter(std::vector<uint8_t>* out) : out_(out) {}

  // Extra bits and block headers go least significant bit first.
  void Put(uint32_t value, int count) {
    for (int i = 0; i < count; ++i) Bit((value >> i) & 1);
  }

  // Huffman codes go most significant bit first.
  void Code(uint32_t code, int length) {
    for (int i = length - 1; i >= 0; --i) Bit((code >> i) & 1);
  }

  void Flush() {
    if (used_ > 0) out_->push_back(current_);
    current_ = 0;
    used_ = 0;
  }

 private:
  void Bit(uint32_t bit) {
    current_ = static_cast<uint8_t>(current_ | bit << used_);
    if (++used_ == 8) Flush();
  }

  std::vector<uint8_t>* out_;
  uint8_t current_ = 0;
  int used_ = 0;
};

// The fixed literal/length code of RFC 1951, 3.2.6.
void Literal(BitWriter& w, int symbol) {
  if (symbol < 144) {
    w.Code(static_cast<uint32_t>(0x30 + symbol), 8);
  } else if (symbol < 256) {
    w.Code(static_cast<uint32_t>(0x190 + symbol - 144), 9);
  } else if (symbol < 280) {
    w.Code(static_cast<uint32_t>(symbol - 256), 7);
  } else {
    w.Code(static_cast<uint32_t>(0xC0 + symbol - 280), 8);
  }
}

void Match(BitWriter& w, size_t length, size_t distance) {
  int l = 28;
  while (LengthBase[l] > length) --l;
  Literal(w, 257 + l);
  w.Put(static_cast<uint32_t>(length - LengthBase[l]), LengthExtra[l]);
  int d = 29;
  while (DistanceBase[d] > distance) --d;
  w.Code(static_cast<uint32_t>(d), 5);
  w.Put(static_cast<uint32_t>(distance - DistanceBase[d]), DistanceExtra[d]);
}

uint32_t Hash(const uint8_t* p) {
  const uint32_t v = uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
  return (v * 2654435761u) >> (32 - HashBits);
}

}  // namespace

std::vector<uint8_t> Deflate(std::span<const uint8_t> bytes) {
  // CMF: deflate with a 32 KiB window; FLG: no dictionary, check bits for a multiple of 31.
  std::vector<uint8_t> out = {0x78, 0x01};
  BitWriter w(&out);
  w.Put(1, 1);  // the only block, and the last
  w.Put(1, 2);  // fixed codes
  // Chains of earlier places by the hash of their first three bytes.
  std::vector<int64_t> head(size_t{1} << HashBits, -1);
  std::vector<int64_t> previous(bytes.size(), -1);
  auto insert = [&](size_t at) {
    if (at + MinMatch > bytes.size()) return;
    const uint32_t h = Hash(bytes.data() + at);
    previous[at] = head[h];
    head[h] = static_cast<int64_t>(at);
  };
  size_t at = 0;
  while (at < bytes.size()) {
    size_t bestLength = 0, bestDistance = 0;
    if (at + MinMatch <= bytes.size()) {
      const size_t most = std::min(MaxMatch, bytes.size() - at);
      int64_t candidate = head[Hash(bytes.data() + at)];
      for (int tries = 0; candidate >= 0 && tries < Tries; ++tries) {
        const size_t from = static_cast<size_t>(candidate);
        if (at - from > Window) break;
        size_t length = 0;
        while (length < most && bytes[from + length] == bytes[at + length]) ++length;
        if (length > bestLength) {
          bestLength = length;
          bestDistance = at - from;
          if (length == most) break;
        }
        candidate = previous[from];
      }
    }
    if (bestLength >= MinMatch) {
      Match(w, bestLength, bestDistance);
      for (size_t i = 0; i < bestLength; ++i) insert(at + i);
      at += bestLength;
    } else {
      Literal(w, bytes[at]);
      insert(at);
      ++at;
    }
  }
  Literal(w, 256);
  w.Flush();
  const uint32_t adler = Adler32(bytes);
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(adler >> shift));
  return out;
}

}  // namespace zorva::pngcodec
