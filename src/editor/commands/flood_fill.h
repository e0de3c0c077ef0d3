// The fill: the 4-connected area of one colour around a point becomes the drawing colour. It
// works on the fixed 160x160 working area of the buffer, not on the picture's size, so an area
// that touches the picture's edge also fills what lies beyond it.
#pragma once

#include <cstdint>

#include "editor/core/editor.h"

namespace zorva {

void FloodFill(Editor& e, int16_t x, int16_t y);
void FillFromCursor(Editor& e);  // F

}  // namespace zorva
