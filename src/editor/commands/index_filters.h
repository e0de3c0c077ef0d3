// Filters on colour indices rather than colours: they rely on the palette's ramps, where
// neighbouring indices are neighbouring shades. Smoothing averages each pixel's non-empty
// neighbours within the block, with a small random jitter, into the range between the drawing
// colours; the random texture smooths random seeds; roughening copies random neighbours.
#pragma once

#include <cstdint>

#include "editor/core/editor.h"

namespace zorva {

// Mode 1 smooths the block in place; mode 0 first replaces it with random seeds in
// low..low + span and smooths those into a texture.
void SmoothIndices(Editor& e, int16_t left, int16_t top, int16_t right, int16_t bottom, uint8_t low,
                   int span, int mode);

void SmoothBlockIndices(Editor& e);  // Ctrl-F6
void RandomTexture(Editor& e);       // Alt-F6
void RoughenBlock(Editor& e);        // Ctrl-F7

}  // namespace zorva
