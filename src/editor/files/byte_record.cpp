/*
 * Turns integers, texts and raw bytes into a flat record and back, and computes the checksum for
 * such bytes. Integers wider than a byte pass through Unsigned on both sides, lowest byte first,
 * so a record does not depend on the machine's byte order. ByteReader only views its bytes, so
 * they must outlive it and the spans it hands out.
 */
#include "editor/files/byte_record.h"

#include <algorithm>
#include <array>

namespace zorva {

void ByteWriter::Unsigned(uint64_t v, int count) {
  // 0x1234 in two bytes is stored as 34 12.
  for (int i = 0; i < count; ++i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void ByteWriter::Raw(std::span<const uint8_t> data) {
  bytes_.insert(bytes_.end(), data.begin(), data.end());
}

void ByteWriter::Text(std::string_view text) {
  U32(static_cast<uint32_t>(text.size()));
  bytes_.insert(bytes_.end(), text.begin(), text.end());
}

// The four bytes must already have been written; the buffer does not grow here.
void ByteWriter::PatchU32(size_t offset, uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes_[offset + i] = static_cast<uint8_t>(v >> (8 * i));
}

bool ByteReader::Unsigned(int count, uint64_t* v) {
  if (bytes_.size() - position_ < static_cast<size_t>(count)) return false;
  *v = 0;
  for (int i = 0; i < count; ++i) *v |= uint64_t{bytes_[position_ + i]} << (8 * i);
  position_ += static_cast<size_t>(count);
  return true;
}

bool ByteReader::U8(uint8_t* v) {
  uint64_t u;
  if (!Unsigned(1, &u)) return false;
  *v = static_cast<uint8_t>(u);
  return true;
}

bool ByteReader::Bool(bool* v) {
  uint8_t u;
  // A byte other than 0 or 1 is refused, but it has been consumed by then.
  if (!U8(&u) || u > 1) return false;
  *v = u == 1;
  return true;
}

bool ByteReader::I16(int16_t* v) {
  uint64_t u;
  if (!Unsigned(2, &u)) return false;
  *v = static_cast<int16_t>(static_cast<uint16_t>(u));
  return true;
}

bool ByteReader::U32(uint32_t* v) {
  uint64_t u;
  if (!Unsigned(4, &u)) return false;
  *v = static_cast<uint32_t>(u);
  return true;
}

bool ByteReader::I64(int64_t* v) {
  uint64_t u;
  if (!Unsigned(8, &u)) return false;
  *v = static_cast<int64_t>(u);
  return true;
}

bool ByteReader::Span(size_t count, std::span<const uint8_t>* out) {
  // Subtracting cannot wrap, since position_ never passes the end; adding a huge count to
  // position_ could.
  if (bytes_.size() - position_ < count) return false;
  *out = bytes_.subspan(position_, count);
  position_ += count;
  return true;
}

bool ByteReader::Raw(std::span<uint8_t> out) {
  std::span<const uint8_t> in;
  if (!Span(out.size(), &in)) return false;
  std::copy(in.begin(), in.end(), out.begin());
  return true;
}

bool ByteReader::Text(std::string* text, size_t maxBytes) {
  uint32_t size;
  std::span<const uint8_t> in;
  // The limit is tested before the text is taken. A failure after U32 leaves the reader just past
  // the length.
  if (!U32(&size) || size > maxBytes || !Span(size, &in)) return false;
  text->assign(in.begin(), in.end());
  return true;
}

namespace {

// Entry n is the effect of shifting byte n through eight bit steps, which lets Crc32 do one lookup
// per byte.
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
  // This undoes the inversion that ended the previous call, so a returned value can be passed back
  // in to continue.
  uint32_t c = ~crc;
  for (uint8_t b : bytes) c = Table[(c ^ b) & 0xFF] ^ (c >> 8);
  return ~c;
}

}  // namespace zorva
