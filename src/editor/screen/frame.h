#pragma once

#include "editor/core/editor.h"

namespace zorva {

// A colour of 256 or more draws the outline dotted (in its low byte).
inline constexpr int Dotted = 256;

void DrawFrame(Editor& e, int x1, int y1, int x2, int y2, int colour);

}  // namespace zorva
