// The application icon: a picture drawn with zorva itself (data/icon), built into the program
// and shown in the colours of its palette as the window shows colours.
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
// An empty image when the picture is shorter than it says or the palette is not whole.
IconImage DecodeIcon(std::span<const uint8_t> picture, std::span<const uint8_t> palette);

// The icon built into the program.
const IconImage& AppIcon();

}  // namespace zorva::sdl
