// A zlib stream of bytes: deflate with the fixed Huffman codes and a simple LZ77 search, which
// squeezes a picture's runs and repeated rows well enough for an 8-bit indexed PNG.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zorva::pngcodec {

std::vector<uint8_t> Deflate(std::span<const uint8_t> bytes);

}  // namespace zorva::pngcodec
