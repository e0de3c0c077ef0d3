// The supersampling scaler: the area from (0, 0) to the mark, read from the undo copy, is
// resampled onto the area from (0, 0) to the cursor, 10 x 10 samples per pixel, each pixel
// the palette entry nearest to the mean colour of its non-empty samples. Colour 0 is empty,
// and a pixel whose samples are mostly empty stays empty.
#pragma once

#include "editor/core/editor.h"

namespace zorva {

// The source column (or row) of sample step (1..10) of destination column i when the mark's
// coordinate mark is scaled onto the cursor's coordinate cursor (both above 0):
// nint(i * s + (step * s) / 10 - 0.5) with the factor s = mark / cursor stored as a real.
int SamplePosition(int mark, int cursor, int i, int step);

// Resamples UndoImage (0, 0)..(MarkX, MarkY) into Image (0, 0)..(CursorX, CursorY); nothing
// when any of the four is 0. useColourRange searches between the drawing colours, otherwise
// in 16..255.
void ScalePicture(Editor& e, bool useColourRange);

void ScaleArea(Editor& e);   // F8
void ResizeArea(Editor& e);  // Ctrl-F8: the result in the drawing colours' range

}  // namespace zorva
