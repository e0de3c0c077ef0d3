// A picture apart from the editor: its size and its colour indices, and its picture file (a
// width byte, a height byte, then the pixels row by row) read as the editor reads it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zorva {

struct PictureImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // row by row from the top, width * height of them
  bool operator==(const PictureImage&) const = default;
};

struct PictureFileContent {
  PictureImage image;
  bool clipped = false;  // the file promised more than 161 columns or rows
  bool padded = false;   // the file ended before its last pixel
};

// The picture a file holds, as the editor shows it when it opens the file: columns and rows
// past 161 are left out, and pixels past the end of a short file are colour 26, as a DOS read
// past the end gave. Nullopt when the file promises no pixels (a width or height of 0, or no
// size at all), which the editor refuses to load too.
std::optional<PictureFileContent> ParsePictureFile(std::span<const uint8_t> bytes);

// The picture file of a picture of 1..161 columns and rows: exactly 2 + width * height bytes.
std::vector<uint8_t> PictureFileBytes(const PictureImage& image);

}  // namespace zorva
