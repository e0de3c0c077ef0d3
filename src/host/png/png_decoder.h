// Reading a PNG held in memory, of any colour type: the PNG-to-picture conversion, its fuzz
// target and the screenshot reader of the tests all start here.
#pragma once

#include <cstdint>
#include <span>

#include "host/pngcodec/decoded_png.h"

namespace zorva {

// Decodes bytes as a PNG image no wider and no higher than maxSide. The image data is checked
// first (png_image_data.h), so no file costs more than its image needs. On any problem *out
// may hold part of what was read; only the result's problem counts then.
PngDecodeResult DecodePng(std::span<const uint8_t> bytes, int maxSide, DecodedPng* out);

}  // namespace zorva
