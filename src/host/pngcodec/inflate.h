// Inflating a zlib stream (RFC 1950 around RFC 1951) into at most a given number of bytes: the
// image data of a PNG, which must fill its rows exactly, so a stream that would give more is
// refused as soon as it passes the limit, and no file costs more than its image needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zorva::pngcodec {

enum class InflateStatus {
  Done,       // a whole stream, its checksum right; bytes after it are not looked at
  Overflows,  // it goes on past the limit
  Short,      // the bytes end before the stream does
  Broken,     // not a valid stream; the message says what is wrong
};

struct InflateResult {
  InflateStatus status = InflateStatus::Done;
  std::string message;  // for Broken, in zlib's words
};

// Inflates `stream` into *out (replacing what it held), never writing more than `limit` bytes.
InflateResult Inflate(std::span<const uint8_t> stream, size_t limit, std::vector<uint8_t>* out);

}  // namespace zorva::pngcodec
