// Truecolour pixels to colour indices by the rules of the desktop's PNG reading: each pixel
// becomes the palette entry nearest to it as the window shows the palette, transparent pixels
// colour 0.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "editor/core/vga.h"

namespace zorva::pngcodec {

// Below this alpha a pixel counts as transparent.
inline constexpr uint8_t OpaqueFrom = 128;

// rgba holds red, green, blue and alpha per pixel. The distance is the squared sum of the 8-bit
// differences to the widened palette; on a tie the lower index wins. With transparency, colour
// 0 is kept for the transparent pixels and the others are matched among entries 1..255.
std::vector<uint8_t> NearestColours(std::span<const uint8_t> rgba, const ColourTable& palette,
                                    bool transparency);

}  // namespace zorva::pngcodec
