// Smoothing by colour: a pixel becomes the palette entry nearest to the mean colour of its
// 3x3 neighbourhood, for the pixel under the cursor, for random pixels of the block or for all
// of it. Colour 0 is empty: it is never smoothed and never counts. The neighbourhood is read
// from the undo copy, so within one command results never feed back into each other.
#pragma once

#include <cstdint>

#include "editor/core/editor.h"

namespace zorva {

// The neighbourhood wraps round the picture's edges, as for a tile; the centre is tested in
// Image, the neighbours read from UndoImage. useColourRange searches between the drawing
// colours, otherwise in 16..255.
void SmoothPixel(Editor& e, int16_t x, int16_t y, bool useColourRange);

void SmoothCursorPixel(Editor& e);    // S: no snapshot, no full redraw
void SmoothRandomWide(Editor& e);     // Shift-F6
void SmoothRandomInRange(Editor& e);  // Shift-F8
void SmoothBlock(Editor& e);          // Alt-F8

}  // namespace zorva
