// Palette files made by hand from the formats' published descriptions, and the helpers the
// palette tests share.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "palette_files/palette_colours.h"

namespace zorva::testing {

inline std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// A 6-bit palette of 256 colours in which every value 0..63 occurs in each component and no
// two neighbours are alike, so a lost, swapped or shifted component shows.
inline std::vector<Rgb> SixBitPalette() {
  std::vector<Rgb> colours;
  for (int i = 0; i < 256; ++i)
    colours.push_back({static_cast<uint8_t>(i % 64), static_cast<uint8_t>((i * 7 + 3) % 64),
                       static_cast<uint8_t>((255 - i) % 64)});
  return colours;
}

// An Adobe colour table: 256 colours of which the first ones are given (the rest black), and
// with a count the 4 bytes after them: count and transparent index, high byte first.
inline std::vector<uint8_t> ActFile(const std::vector<Rgb>& colours, std::optional<int> count,
                                    int transparent = 0xFFFF) {
  std::vector<uint8_t> bytes(768, 0);
  for (size_t i = 0; i < colours.size(); ++i) {
    bytes[3 * i] = colours[i].red;
    bytes[3 * i + 1] = colours[i].green;
    bytes[3 * i + 2] = colours[i].blue;
  }
  if (count) {
    for (int v : {*count >> 8, *count & 255, transparent >> 8, transparent & 255})
      bytes.push_back(static_cast<uint8_t>(v));
  }
  return bytes;
}

// Text of n rows made by row(i), each ended by `end`.
template <typename Row>
std::string Rows(int n, Row row, std::string_view end = "\n") {
  std::string text;
  for (int i = 0; i < n; ++i) text += row(i) + std::string(end);
  return text;
}

}  // namespace zorva::testing
