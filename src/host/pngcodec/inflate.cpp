/*
 * Turns a zlib stream back into bytes. Inflate empties the output and runs one Inflater over it:
 * two header bytes, then blocks until one is marked last, then the checksum over all the output.
 * Stored blocks copy bytes; the other two kinds build a pair of Huffman codes and share one symbol
 * loop. Input comes through a single bit reader, and output goes through one function that holds
 * the limit. The output doubles as the window for back references, so it must hold nothing but
 * this stream.
 */
#include "host/pngcodec/inflate.h"

#include <array>

#include "host/pngcodec/checksums.h"
#include "host/pngcodec/deflate_tables.h"

namespace zorva::pngcodec {

namespace {

constexpr int MaxBits = 15;
constexpr int LiteralCodes = 288;
constexpr int DistanceCodes = 30;
constexpr int EndOfBlock = 256;

// Reading past the end gives zero bits and marks the stream short; the inflater looks at
// that after each symbol, so it never acts on bits that were not there.
class Bits {
 public:
  explicit Bits(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  bool Short() const { return short_; }

  // The first bit read becomes the lowest: 0, 1, 1 gives 6. A count of 0 reads nothing and gives
  // 0, as for lengths without extra bits.
  uint32_t Take(int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value |= uint32_t{Bit()} << i;
    return value;
  }

  uint32_t Bit() {
    if (at_ >= bytes_.size()) {
      short_ = true;
      return 0;
    }
    const uint32_t bit = (bytes_[at_] >> used_) & 1;
    if (++used_ == 8) {
      used_ = 0;
      ++at_;
    }
    return bit;
  }

  // Stored blocks and the trailer start on a byte.
  void ToByte() {
    if (used_ != 0) {
      used_ = 0;
      ++at_;
    }
  }

  // Takes no notice of used_, so the reader must already be on a byte boundary: at the start of
  // the stream or after ToByte.
  uint8_t Byte() {
    if (at_ >= bytes_.size()) {
      short_ = true;
      return 0;
    }
    return bytes_[at_++];
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t at_ = 0;
  int used_ = 0;
  bool short_ = false;
};

// A canonical Huffman code as counts per length and symbols in code order; decoded a bit at a
// time, which is plenty for the few hundred kilobytes a picture has.
struct Code {
  std::array<uint16_t, MaxBits + 1> count{};
  std::array<uint16_t, LiteralCodes> symbol{};
};

enum class CodeShape { Complete, Incomplete, Oversubscribed };

CodeShape Build(Code* code, std::span<const uint8_t> lengths) {
  code->count.fill(0);
  for (const uint8_t length : lengths) ++code->count[length];
  // With no symbol in use the counts from 1 up are all zero, so Decode matches nothing and gives
  // -1.
  if (code->count[0] == lengths.size()) return CodeShape::Incomplete;
  // left is how many codes are still free at this length; each further bit doubles it. Lengths 2,
  // 1, 3, 3 take it from 1 through 1 and 1 to 0, a complete code. Below 0 there are more symbols
  // than bit patterns.
  int left = 1;
  for (int len = 1; len <= MaxBits; ++len) {
    left = 2 * left - code->count[len];
    if (left < 0) return CodeShape::Oversubscribed;
  }
  // offset[len] is where the symbols of that length start. Lengths 2, 1, 3, 3 give the symbol
  // order 1, 0, 2, 3.
  std::array<uint16_t, MaxBits + 1> offset{};
  for (int len = 1; len < MaxBits; ++len)
    offset[len + 1] = static_cast<uint16_t>(offset[len] + code->count[len]);
  for (size_t s = 0; s < lengths.size(); ++s)
    if (lengths[s] != 0) code->symbol[offset[lengths[s]]++] = static_cast<uint16_t>(s);
  return left == 0 ? CodeShape::Complete : CodeShape::Incomplete;
}

// zlib takes an incomplete code only when it is a single code of one bit (or none at all, for
// distances): anything else is a damaged stream.
bool Acceptable(CodeShape shape, std::span<const uint8_t> lengths) {
  if (shape == CodeShape::Complete) return true;
  if (shape == CodeShape::Oversubscribed) return false;
  int used = 0, longest = 0;
  for (const uint8_t length : lengths) {
    used += length != 0;
    longest = std::max<int>(longest, length);
  }
  return used <= 1 && longest <= 1;
}

// A symbol, or -1 for bits that are no code of it.
int Decode(Bits& bits, const Code& code) {
  // first is the lowest code of the current length, index the place of its symbol. With lengths 2,
  // 1, 3, 3 the bits 1, 1, 0 make value 1, 3, then 6 while first goes 0, 2, 6; at three bits 6 - 2
  // < 6 holds, and symbol[2] is 2.
  int first = 0, index = 0, value = 0;
  for (int len = 1; len <= MaxBits; ++len) {
    value |= static_cast<int>(bits.Bit());
    const int count = code.count[len];
    if (value - count < first) return code.symbol[index + (value - first)];
    index += count;
    first = (first + count) << 1;
    value <<= 1;
  }
  return -1;
}

// Each step returns false once the stream has failed; result_ then says how. Running out of
// bytes is looked at after every symbol, before anything is done with it.
class Inflater {
 public:
  Inflater(std::span<const uint8_t> stream, size_t limit, std::vector<uint8_t>* out)
      : bits_(stream), limit_(limit), out_(out) {}

  InflateResult Run() {
    Stream();
    return result_;
  }

 private:
  bool Fail(InflateStatus status, const char* message) {
    // The first failure stays, so a later one cannot hide the cause.
    if (result_.status == InflateStatus::Done) result_ = {status, message};
    return false;
  }

  bool Fail(const char* message) { return Fail(InflateStatus::Broken, message); }

  // True while the bits read so far were all there.
  bool Present() { return !bits_.Short() || Fail(InflateStatus::Short, ""); }

  bool Stream() {
    const uint8_t cmf = bits_.Byte();
    const uint8_t flg = bits_.Byte();
    if (!Present()) return false;
    // The header 0x78 0x9C passes: 120 * 256 + 156 is 30876, which is 996 * 31.
    if ((cmf * 256 + flg) % 31 != 0) return Fail("incorrect header check");
    if ((cmf & 15) != 8) return Fail("unknown compression method");
    // The declared window is only checked for range; distances are held against the output so far,
    // not against it.
    if ((cmf >> 4) > 7) return Fail("invalid window size");
    // A preset dictionary is nothing a PNG may use.
    if (flg & 0x20) return Fail("a preset dictionary is needed");
    bool last = false;
    while (!last) {
      last = bits_.Bit() != 0;
      const uint32_t type = bits_.Take(2);
      // Needed for the loop to end: past the last byte the zero bits would read as one more stored
      // block that is not the last.
      if (!Present()) return false;
      bool ok = false;
      if (type == 0) {
        ok = Stored();
      } else if (type == 1) {
        ok = Fixed();
      } else if (type == 2) {
        ok = Dynamic();
      } else {
        return Fail("invalid block type");
      }
      if (!ok) return false;
    }
    bits_.ToByte();
    uint32_t expected = 0;
    // The checksum has its high byte first, unlike the lengths of a stored block.
    for (int i = 0; i < 4; ++i) expected = expected << 8 | bits_.Byte();
    if (!Present()) return false;
    if (expected != Adler32(*out_)) return Fail("incorrect data check");
    return true;
  }

  bool Put(uint8_t byte) {
    // Tested before the byte is added, so a stream of exactly limit_ bytes succeeds and one more
    // byte fails with the output still at the limit.
    if (out_->size() == limit_) return Fail(InflateStatus::Overflows, "");
    out_->push_back(byte);
    return true;
  }

  bool Stored() {
    bits_.ToByte();
    const uint32_t len = bits_.Byte() | uint32_t{bits_.Byte()} << 8;
    const uint32_t nlen = bits_.Byte() | uint32_t{bits_.Byte()} << 8;
    if (!Present()) return false;
    if (len != (~nlen & 0xFFFF)) return Fail("invalid stored block lengths");
    for (uint32_t i = 0; i < len; ++i) {
      const uint8_t byte = bits_.Byte();
      if (!Present() || !Put(byte)) return false;
    }
    return true;
  }

  bool Fixed() {
    std::array<uint8_t, LiteralCodes> lengths{};
    // These lengths fill the code exactly, which takes all 288 symbols; Codes refuses 286 and 287
    // when they turn up.
    for (size_t s = 0; s < lengths.size(); ++s)
      lengths[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
    std::array<uint8_t, DistanceCodes> distances{};
    distances.fill(5);
    // The shapes are not looked at: the 30 distances of 5 bits leave two of 32 patterns free, and
    // Decode gives -1 for those.
    Build(&literals_, lengths);
    Build(&distances_, distances);
    return Codes();
  }

  bool Dynamic() {
    const int nlen = static_cast<int>(bits_.Take(5)) + 257;
    const int ndist = static_cast<int>(bits_.Take(5)) + 1;
    const int ncode = static_cast<int>(bits_.Take(4)) + 4;
    if (!Present()) return false;
    if (nlen > 286 || ndist > 30) return Fail("too many length or distance symbols");
    std::array<uint8_t, 19> codeLengths{};
    // At most 15 + 4 = 19 lengths, so the array holds them; those the stream leaves out stay 0.
    for (int i = 0; i < ncode; ++i)
      codeLengths[CodeLengthOrder[i]] = static_cast<uint8_t>(bits_.Take(3));
    if (!Present()) return false;
    Code lengthCode;
    if (Build(&lengthCode, codeLengths) != CodeShape::Complete)
      return Fail("invalid code lengths set");
    // Literal and distance lengths are one run, split only after it is read, so a repeat may cross
    // from the first into the second.
    std::array<uint8_t, 286 + 30> lengths{};
    int at = 0;
    while (at < nlen + ndist) {
      const int symbol = Decode(bits_, lengthCode);
      if (!Present()) return false;
      if (symbol < 0) return Fail("invalid code lengths set");
      if (symbol < 16) {
        lengths[at++] = static_cast<uint8_t>(symbol);
        continue;
      }
      uint8_t repeated = 0;
      int times = 0;
      if (symbol == 16) {
        if (at == 0) return Fail("invalid bit length repeat");
        repeated = lengths[at - 1];
        times = 3 + static_cast<int>(bits_.Take(2));
      } else if (symbol == 17) {
        times = 3 + static_cast<int>(bits_.Take(3));
      } else {
        times = 11 + static_cast<int>(bits_.Take(7));
      }
      if (!Present()) return false;
      // Keeps the writes below inside the array. With 257 + 1 lengths expected, a repeat of 11 at
      // 250 would reach 261 and is refused.
      if (at + times > nlen + ndist) return Fail("invalid bit length repeat");
      while (times-- > 0) lengths[at++] = repeated;
    }
    // Without this symbol Codes could never end the block. nlen is at least 257, so the entry
    // belongs to the literals.
    if (lengths[EndOfBlock] == 0) return Fail("invalid code -- missing end-of-block");
    const std::span<const uint8_t> literalLengths(lengths.data(), static_cast<size_t>(nlen));
    const std::span<const uint8_t> distanceLengths(lengths.data() + nlen,
                                                   static_cast<size_t>(ndist));
    if (!Acceptable(Build(&literals_, literalLengths), literalLengths))
      return Fail("invalid literal/lengths set");
    if (!Acceptable(Build(&distances_, distanceLengths), distanceLengths))
      return Fail("invalid distances set");
    return Codes();
  }

  bool Codes() {
    for (;;) {
      const int symbol = Decode(bits_, literals_);
      if (!Present()) return false;
      if (symbol < 0) return Fail("invalid literal/length code");
      if (symbol < 256) {
        if (!Put(static_cast<uint8_t>(symbol))) return false;
        continue;
      }
      if (symbol == EndOfBlock) return true;
      const int lengthIndex = symbol - 257;
      if (lengthIndex >= 29) return Fail("invalid literal/length code");
      const size_t length = LengthBase[lengthIndex] + bits_.Take(LengthExtra[lengthIndex]);
      const int distanceIndex = Decode(bits_, distances_);
      // One look covers the extra length bits and the distance code, as neither has been acted on
      // yet.
      if (!Present()) return false;
      if (distanceIndex < 0 || distanceIndex >= DistanceCodes) return Fail("invalid distance code");
      const size_t distance =
          DistanceBase[distanceIndex] + bits_.Take(DistanceExtra[distanceIndex]);
      if (!Present()) return false;
      // Also keeps the subtraction below from wrapping.
      if (distance > out_->size()) return Fail("invalid distance too far back");
      // Copied byte by byte because the source may overlap what is being written: after "ab",
      // distance 2 and length 5 add "ababa".
      for (size_t i = 0; i < length; ++i)
        if (!Put((*out_)[out_->size() - distance])) return false;
    }
  }

  Bits bits_;
  size_t limit_;
  std::vector<uint8_t>* out_;
  // Rebuilt by each Huffman block. Symbols left from an earlier one lie beyond the new counts,
  // where Decode does not reach.
  Code literals_, distances_;
  InflateResult result_;
};

}  // namespace

InflateResult Inflate(std::span<const uint8_t> stream, size_t limit, std::vector<uint8_t>* out) {
  out->clear();
  // The whole limit is allocated before anything is read, so the caller has to keep it reasonable.
  // After a failure *out keeps the bytes written until then.
  out->reserve(limit);
  return Inflater(stream, limit, out).Run();
}

}  // namespace zorva::pngcodec
