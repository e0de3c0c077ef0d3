// The application icon: pictures drawn with zorva itself (data/icon), built into the program
// and shown in the colours of their palette as the window shows colours.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace zorva::sdl {

struct IconImage {
  int width = 0, height = 0;
  std::vector<uint32_t> argb;  // row by row, 0xAARRGGBB
};

// A picture file (width byte, height byte, then the pixels row by row) in the colours of a
// palette file (256 x red, green, blue, 6 bits each), each component widened to 8 bits.
// Colour 0, the editor's empty colour, is transparent, so the ball is round on any desktop.
// An empty image when the picture is shorter than it says or the palette is not whole. With a
// scale above 1 each pixel is a square of that many pixels a side, as the large icons of the
// icon theme are made.
IconImage DecodeIcon(std::span<const uint8_t> picture, std::span<const uint8_t> palette,
                     int scale = 1);

// The icon built into the program: the 32x32 picture.
const IconImage& AppIcon();

// Every size the window offers the desktop, smallest first: 16, 24, 32 and 48 drawn each for
// its size, 64 and 128 the 32x32 picture scaled up.
const std::vector<IconImage>& AppIconSizes();

}  // namespace zorva::sdl
