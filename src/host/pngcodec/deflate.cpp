#include "host/pngcodec/deflate.h"

#include <algorithm>
#include <array>
#include <functional>
#include <queue>

#include "host/pngcodec/checksums.h"
#include "host/pngcodec/deflate_tables.h"

namespace zorva::pngcodec {

namespace {

constexpr size_t Window = 32768;
constexpr size_t MinMatch = 3;
constexpr size_t MaxMatch = 258;
// How many earlier places with the same three bytes are tried: enough for a picture's rows.
constexpr int Tries = 64;
constexpr int HashBits = 15;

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

uint32_t Hash(const uint8_t* p) {
  const uint32_t v = uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
  return (v * 2654435761u) >> (32 - HashBits);
}

// A literal (length 0) or a match of `length` bytes `distance` back.
struct Token {
  uint16_t length;
  uint16_t distance;
  uint8_t literal;
};

std::vector<Token> Tokens(std::span<const uint8_t> bytes) {
  std::vector<Token> tokens;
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
      tokens.push_back({static_cast<uint16_t>(bestLength), static_cast<uint16_t>(bestDistance), 0});
      for (size_t i = 0; i < bestLength; ++i) insert(at + i);
      at += bestLength;
    } else {
      tokens.push_back({0, 0, bytes[at]});
      insert(at);
      ++at;
    }
  }
  return tokens;
}

int LengthSymbol(size_t length) {
  int l = 28;
  while (LengthBase[l] > length) --l;
  return l;
}

int DistanceSymbol(size_t distance) {
  int d = 29;
  while (DistanceBase[d] > distance) --d;
  return d;
}

// Code lengths of at most maxBits for symbols of the given frequencies (0: unused). A plain
// Huffman code, its frequencies flattened until no code is longer than allowed.
std::vector<uint8_t> CodeLengths(std::vector<uint32_t> frequencies, int maxBits) {
  std::vector<uint8_t> lengths(frequencies.size(), 0);
  std::vector<size_t> used;
  for (size_t s = 0; s < frequencies.size(); ++s)
    if (frequencies[s] > 0) used.push_back(s);
  if (used.size() == 1) lengths[used[0]] = 1;
  if (used.size() <= 1) return lengths;
  struct Node {
    uint64_t weight;
    size_t index;
    bool operator>(const Node& o) const {
      return weight != o.weight ? weight > o.weight : index > o.index;
    }
  };
  for (;;) {
    // Nodes: the used symbols first, then the merged ones; each knows its parent.
    std::priority_queue<Node, std::vector<Node>, std::greater<Node>> queue;
    std::vector<size_t> parent(2 * used.size() - 1, 0);
    for (size_t i = 0; i < used.size(); ++i) queue.push({frequencies[used[i]], i});
    size_t next = used.size();
    while (queue.size() > 1) {
      const Node a = queue.top();
      queue.pop();
      const Node b = queue.top();
      queue.pop();
      parent[a.index] = parent[b.index] = next;
      queue.push({a.weight + b.weight, next++});
    }
    // Depths from the root (the last node) down: a parent always comes after its children.
    std::vector<int> depth(parent.size(), 0);
    for (size_t n = parent.size() - 1; n-- > 0;) depth[n] = depth[parent[n]] + 1;
    int longest = 0;
    for (size_t i = 0; i < used.size(); ++i) longest = std::max(longest, depth[i]);
    if (longest <= maxBits) {
      for (size_t i = 0; i < used.size(); ++i) lengths[used[i]] = static_cast<uint8_t>(depth[i]);
      return lengths;
    }
    for (const size_t s : used) frequencies[s] = (frequencies[s] + 1) / 2;
  }
}

// The canonical codes of RFC 1951, 3.2.2, for the given lengths.
std::vector<uint16_t> CanonicalCodes(const std::vector<uint8_t>& lengths) {
  std::array<uint16_t, 16> count{}, next{};
  for (const uint8_t l : lengths) ++count[l];
  count[0] = 0;
  uint16_t code = 0;
  for (size_t bits = 1; bits < 16; ++bits) {
    code = static_cast<uint16_t>((code + count[bits - 1]) << 1);
    next[bits] = code;
  }
  std::vector<uint16_t> codes(lengths.size(), 0);
  for (size_t s = 0; s < lengths.size(); ++s)
    if (lengths[s] != 0) codes[s] = next[lengths[s]]++;
  return codes;
}

struct EncodingCode {
  std::vector<uint8_t> lengths;
  std::vector<uint16_t> codes;
  explicit EncodingCode(std::vector<uint8_t> l)
      : lengths(std::move(l)), codes(CanonicalCodes(lengths)) {}
  void Write(BitWriter& w, size_t symbol) const { w.Code(codes[symbol], lengths[symbol]); }
};

void WriteTokens(BitWriter& w, const std::vector<Token>& tokens, const EncodingCode& literals,
                 const EncodingCode& distances) {
  for (const Token& t : tokens) {
    if (t.length == 0) {
      literals.Write(w, t.literal);
      continue;
    }
    const int l = LengthSymbol(t.length);
    literals.Write(w, static_cast<size_t>(257 + l));
    w.Put(static_cast<uint32_t>(t.length - LengthBase[l]), LengthExtra[l]);
    const int d = DistanceSymbol(t.distance);
    distances.Write(w, static_cast<size_t>(d));
    w.Put(static_cast<uint32_t>(t.distance - DistanceBase[d]), DistanceExtra[d]);
  }
  literals.Write(w, 256);
}

// The fixed codes of RFC 1951, 3.2.6.
std::vector<uint8_t> FixedBlock(const std::vector<Token>& tokens) {
  std::vector<uint8_t> literalLengths(288), distanceLengths(30, 5);
  for (size_t s = 0; s < literalLengths.size(); ++s)
    literalLengths[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
  std::vector<uint8_t> out;
  BitWriter w(&out);
  w.Put(1, 1);  // the only block, and the last
  w.Put(1, 2);  // fixed codes
  WriteTokens(w, tokens, EncodingCode(literalLengths), EncodingCode(distanceLengths));
  w.Flush();
  return out;
}

// Codes made for the data, sent in front of it as RFC 1951, 3.2.7 says.
std::vector<uint8_t> DynamicBlock(const std::vector<Token>& tokens) {
  std::vector<uint32_t> literalCounts(286, 0), distanceCounts(30, 0);
  for (const Token& t : tokens) {
    if (t.length == 0) {
      ++literalCounts[t.literal];
    } else {
      ++literalCounts[static_cast<size_t>(257 + LengthSymbol(t.length))];
      ++distanceCounts[static_cast<size_t>(DistanceSymbol(t.distance))];
    }
  }
  literalCounts[256] = 1;
  // A block needs one distance code even when it has no matches.
  if (std::all_of(distanceCounts.begin(), distanceCounts.end(), [](uint32_t c) { return c == 0; }))
    distanceCounts[0] = 1;
  const EncodingCode literals(CodeLengths(literalCounts, 15));
  const EncodingCode distances(CodeLengths(distanceCounts, 15));
  size_t hlit = 286, hdist = 30;
  while (literals.lengths[hlit - 1] == 0) --hlit;
  while (distances.lengths[hdist - 1] == 0) --hdist;
  std::vector<uint8_t> all(literals.lengths.begin(),
                           literals.lengths.begin() + static_cast<ptrdiff_t>(hlit));
  all.insert(all.end(), distances.lengths.begin(),
             distances.lengths.begin() + static_cast<ptrdiff_t>(hdist));
  // The lengths run-length coded: 16 repeats the last length 3..6 times, 17 and 18 give 3..10
  // and 11..138 zeros.
  struct Run {
    uint8_t symbol;
    uint8_t extra;
  };
  std::vector<Run> runs;
  for (size_t i = 0; i < all.size();) {
    size_t same = 1;
    while (i + same < all.size() && all[i + same] == all[i]) ++same;
    if (all[i] == 0 && same >= 3) {
      const size_t n = std::min<size_t>(same, 138);
      runs.push_back(n >= 11 ? Run{18, static_cast<uint8_t>(n - 11)}
                             : Run{17, static_cast<uint8_t>(n - 3)});
      i += n;
    } else if (all[i] != 0 && same >= 4) {
      const size_t n = std::min<size_t>(same - 1, 6);
      runs.push_back({all[i], 0});
      runs.push_back({16, static_cast<uint8_t>(n - 3)});
      i += 1 + n;
    } else {
      runs.push_back({all[i], 0});
      ++i;
    }
  }
  std::vector<uint32_t> runCounts(19, 0);
  for (const Run& r : runs) ++runCounts[r.symbol];
  // The code of the lengths must be complete, so it has two symbols at least.
  if (std::count_if(runCounts.begin(), runCounts.end(), [](uint32_t c) { return c > 0; }) < 2)
    ++runCounts[runCounts[0] == 0 ? 0 : 18];
  const EncodingCode lengthCode(CodeLengths(runCounts, 7));
  size_t hclen = 19;
  while (hclen > 4 && lengthCode.lengths[CodeLengthOrder[hclen - 1]] == 0) --hclen;

  std::vector<uint8_t> out;
  BitWriter w(&out);
  w.Put(1, 1);  // the only block, and the last
  w.Put(2, 2);  // dynamic codes
  w.Put(static_cast<uint32_t>(hlit - 257), 5);
  w.Put(static_cast<uint32_t>(hdist - 1), 5);
  w.Put(static_cast<uint32_t>(hclen - 4), 4);
  for (size_t i = 0; i < hclen; ++i) w.Put(lengthCode.lengths[CodeLengthOrder[i]], 3);
  for (const Run& r : runs) {
    lengthCode.Write(w, r.symbol);
    if (r.symbol == 16) w.Put(r.extra, 2);
    if (r.symbol == 17) w.Put(r.extra, 3);
    if (r.symbol == 18) w.Put(r.extra, 7);
  }
  WriteTokens(w, tokens, literals, distances);
  w.Flush();
  return out;
}

}  // namespace

std::vector<uint8_t> Deflate(std::span<const uint8_t> bytes) {
  const std::vector<Token> tokens = Tokens(bytes);
  const std::vector<uint8_t> fixed = FixedBlock(tokens), dynamic = DynamicBlock(tokens);
  // CMF: deflate with a 32 KiB window; FLG: no dictionary, check bits for a multiple of 31.
  const std::vector<uint8_t>& block = dynamic.size() < fixed.size() ? dynamic : fixed;
  // Sized once and filled in place: GCC 12 at -O3 takes an insert after a two-byte initialiser
  // for a write past the two bytes (a false -Warray-bounds).
  std::vector<uint8_t> out(2 + block.size());
  out[0] = 0x78;
  out[1] = 0x01;
  std::copy(block.begin(), block.end(), out.begin() + 2);
  const uint32_t adler = Adler32(bytes);
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(adler >> shift));
  return out;
}

}  // namespace zorva::pngcodec
