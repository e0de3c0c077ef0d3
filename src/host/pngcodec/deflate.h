// A zlib stream of bytes: one deflate block after a simple LZ77 search (hash chains, the longest
// of a few tries), with Huffman codes made for the data or the fixed ones, whichever is shorter.
// On a picture's indices it comes within a few bytes of libpng's output.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zorva::pngcodec {

std::vector<uint8_t> Deflate(std::span<const uint8_t> bytes);

}  // namespace zorva::pngcodec
