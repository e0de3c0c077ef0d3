// The two checksums of a PNG file: CRC-32 over each chunk's type and data (the editor's own,
// which its recovery record uses too), Adler-32 over the inflated image data (the zlib
// stream's trailer).
#pragma once

#include <cstdint>
#include <span>

#include "editor/files/byte_record.h"

namespace zorva::pngcodec {

using zorva::Crc32;

// Continues an Adler-32 from `adler` (1 to start).
uint32_t Adler32(std::span<const uint8_t> bytes, uint32_t adler = 1);

}  // namespace zorva::pngcodec
