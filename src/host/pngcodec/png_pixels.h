// From inflated image data to pixels: undoing each row's filter, and spreading the samples of
// each pass over the image as indices or as 8-bit red, green, blue and alpha.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/pngcodec/png_header.h"

namespace zorva::pngcodec {

// The transparent colour of a grey or RGB image (its tRNS chunk), as the file gives it.
struct KeyColour {
  uint16_t red = 0, green = 0, blue = 0;  // grey: red only
};

// Unfilters `data` (exactly FilteredBytes(h) of it) in place and returns the pixels: one index
// per pixel for an indexed image, else red, green, blue, alpha. Empty, with *problem set, when
// a row's filter type is not one PNG has.
std::vector<uint8_t> Pixels(const PngHeader& h, std::span<uint8_t> data,
                            const std::optional<KeyColour>& key, std::string* problem);

}  // namespace zorva::pngcodec
