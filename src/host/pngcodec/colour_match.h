// Truecolour pixels to colour indices: each pixel becomes the palette entry that looks nearest
// to it in the window, and transparent pixels become colour 0, the colour zorva treats as
// empty (the spare picture's see-through colour, the filters' empty pixel).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "editor/core/vga.h"

namespace zorva {

// Below this alpha a pixel counts as transparent. Half-way: a pixel more than half covered is
// drawn in its own colour (not blended with anything, since a picture has no background).
inline constexpr uint8_t OpaqueFrom = 128;

// rgba holds red, green, blue and alpha per pixel. Distances are squared sums of the 8-bit
// differences to the palette widened as the window shows it; on a tie the lower index wins.
// When the image has transparency, colour 0 is kept for its transparent pixels and the others
// are matched among entries 1..255, so nothing visible turns see-through; an image without
// any can use every entry.
std::vector<uint8_t> MatchColours(std::span<const uint8_t> rgba, const ColourTable& palette,
                                  bool transparency);

}  // namespace zorva
