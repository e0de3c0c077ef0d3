// Writing an 8-bit indexed PNG: the only kind the editor saves.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zorva::pngcodec {

// width x height indices, row by row, with a palette of 8-bit red, green, blue triples (1 to
// 256 of them), as a PNG file: its rows unfiltered, as filters do not pay off on indices.
// Empty when the sizes do not fit together.
std::vector<uint8_t> WriteIndexedPng(int width, int height, std::span<const uint8_t> pixels,
                                     std::span<const uint8_t> palette8);

}  // namespace zorva::pngcodec
