// A PNG's header (IHDR) and the shape of its image data: the colour types and bit depths there
// are, and the rows of each Adam7 pass.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zorva::pngcodec {

enum ColourType : uint8_t { Grey = 0, Rgb = 2, Indexed = 3, GreyAlpha = 4, Rgba = 6 };

struct PngHeader {
  uint32_t width = 0;
  uint32_t height = 0;
  int bitDepth = 0;
  int colourType = 0;
  bool interlaced = false;
};

// Samples per pixel; 0 for a colour type PNG does not have.
int Channels(int colourType);

// Whether PNG allows this bit depth for this colour type.
bool DepthAllowed(int colourType, int bitDepth);

// One pass of the image: every xStep-th pixel from xStart in every yStep-th row from yStart.
// An image that is not interlaced is the one pass {0, 0, 1, 1}.
struct Pass {
  uint32_t xStart, yStart, xStep, yStep;
  // Its size in an image of width x height (0 when the pass has no pixels there).
  uint32_t Width(uint32_t width) const {
    return width > xStart ? (width - xStart + xStep - 1) / xStep : 0;
  }
  uint32_t Height(uint32_t height) const {
    return height > yStart ? (height - yStart + yStep - 1) / yStep : 0;
  }
};

inline constexpr std::array<Pass, 7> Adam7 = {{{0, 0, 8, 8},
                                               {4, 0, 8, 8},
                                               {0, 4, 4, 8},
                                               {2, 0, 4, 4},
                                               {0, 2, 2, 4},
                                               {1, 0, 2, 2},
                                               {0, 1, 1, 2}}};
inline constexpr Pass WholeImage = {0, 0, 1, 1};

// Bytes of one row of `pixels` pixels, without its filter byte.
size_t RowBytes(const PngHeader& h, uint32_t pixels);

// The bytes of all filtered rows, filter bytes included, summed over the passes: exactly what
// the image data must inflate to.
size_t FilteredBytes(const PngHeader& h);

}  // namespace zorva::pngcodec
