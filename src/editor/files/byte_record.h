// Little-endian fields in a byte buffer, for the editor's own binary records: a writer that
// appends, and a reader that refuses to read past the end instead of trusting a length.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorva {

class ByteWriter {
 public:
  // Room for what the record is expected to hold, so it is allocated once.
  explicit ByteWriter(size_t expected = 0) { bytes_.reserve(expected); }
  void U8(uint8_t v) { bytes_.push_back(v); }
  void Bool(bool v) { U8(v ? 1 : 0); }
  void I16(int16_t v) { Unsigned(static_cast<uint16_t>(v), 2); }
  void U32(uint32_t v) { Unsigned(v, 4); }
  void I64(int64_t v) { Unsigned(static_cast<uint64_t>(v), 8); }
  // Out of line: inlined into a writer whose reserve GCC 12 at -O3 cannot see, the insert draws
  // a false -Wstringop-overflow.
  void Raw(std::span<const uint8_t> data);
  // A length, then the bytes.
  void Text(std::string_view text);

  // Puts a 32-bit value at an offset already written (a length known only afterwards).
  void PatchU32(size_t offset, uint32_t v);
  size_t Size() const { return bytes_.size(); }
  std::vector<uint8_t>& Bytes() { return bytes_; }

 private:
  void Unsigned(uint64_t v, int count);
  std::vector<uint8_t> bytes_;
};

// Every read returns false once the record is used up; nothing is read past its end.
class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  bool U8(uint8_t* v);
  bool Bool(bool* v);
  bool I16(int16_t* v);
  bool U32(uint32_t* v);
  bool I64(int64_t* v);
  bool Raw(std::span<uint8_t> out);
  bool Span(size_t count, std::span<const uint8_t>* out);
  // A text written by ByteWriter::Text of at most maxBytes bytes.
  bool Text(std::string* text, size_t maxBytes);
  bool AtEnd() const { return position_ == bytes_.size(); }

 private:
  bool Unsigned(int count, uint64_t* v);
  std::span<const uint8_t> bytes_;
  size_t position_ = 0;
};

// CRC-32 as zip and PNG compute it, so a damaged record is found before any of it is used;
// continued from `crc` (0 to start), as zlib's crc32() does, for a PNG chunk's type and data.
uint32_t Crc32(std::span<const uint8_t> bytes, uint32_t crc = 0);

}  // namespace zorva
