// The two checksums of a PNG file: CRC-32 over each chunk's type and data, Adler-32 over the
// inflated image data (the zlib stream's trailer).
#pragma once

#include <cstdint>
#include <span>

namespace zorva::pngcodec {

// Continues a CRC-32 from `crc` (0 to start), as zlib's crc32() does.
uint32_t Crc32(std::span<const uint8_t> bytes, uint32_t crc = 0);

// Continues an Adler-32 from `adler` (1 to start).
uint32_t Adler32(std::span<const uint8_t> bytes, uint32_t adler = 1);

}  // namespace zorva::pngcodec
