// Reading a PNG held in memory, of every colour type, bit depth and interlace PNG has, into
// what the editor needs of it: colour indices and the palette of an indexed image, 8-bit red,
// green, blue and alpha of any other.
#pragma once

#include <cstdint>
#include <span>

#include "host/pngcodec/decoded_png.h"

namespace zorva::pngcodec {

// More compressed image data than this is refused unread.
inline constexpr uint64_t MaxImageData = 16 << 20;

// Reads bytes as a PNG image no wider and no higher than maxSide. On a problem *out may hold
// part of what was read; only the result's problem counts then.
PngDecodeResult ReadPng(std::span<const uint8_t> bytes, int maxSide, DecodedPng* out);

}  // namespace zorva::pngcodec
