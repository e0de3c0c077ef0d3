// The image formats the picture keys read and write besides the editor's own picture file: PNG.
// The editor holds no codec (it is free of host libraries), so a host library implements this
// interface and the program hands it to the Editor at start-up. Without one the editor reads
// and writes no PNG: a PNG is refused like any other foreign file, never read as raw bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "editor/core/vga.h"

namespace zorva {

// A picture read from another format, as colour indices.
struct ImportedPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // row by row from the top, width * height of them
  // The file's own colours as 6-bit values, when it brings them (an indexed PNG).
  std::optional<ColourTable> palette;
};

class ImageFormats {
 public:
  virtual ~ImageFormats() = default;

  // Reads a PNG file's bytes as a picture of at most MaxSide pixels a side, as --from-png reads
  // it: an indexed PNG keeps its indices and brings its palette, each component narrowed to the
  // nearest 6-bit value (entries it does not define are black); any other PNG is matched colour
  // by colour to `current` (its transparent pixels become colour 0). False when the file cannot
  // be read; *problem then says why, as the rest of a sentence that starts with the file's name.
  virtual bool ReadPng(std::span<const uint8_t> bytes, const ColourTable& current,
                       ImportedPicture* out, std::string* problem) const = 0;

  // The picture (width x height indices, row by row) as an 8-bit indexed PNG of its size whose
  // palette is `palette`, each component widened as the window shows it. Empty when it cannot
  // be made.
  virtual std::vector<uint8_t> WritePng(int width, int height, std::span<const uint8_t> pixels,
                                        const ColourTable& palette) const = 0;
};

}  // namespace zorva
