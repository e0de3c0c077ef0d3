#pragma once

#include "editor/core/vga.h"

namespace zorva {

// A colour of 256 or more draws the outline dotted (in its low byte).
inline constexpr int Dotted = 256;

void DrawFrame(Vga& vga, int x1, int y1, int x2, int y2, int colour);

// Visits the outline of (x1, y1)-(x2, y2) in the order frames are drawn and the cursor box is
// saved: the top row, then each row's left and right pixel, then the bottom row (corners twice).
template <typename Visit>
void ForEachOutlinePixel(int x1, int y1, int x2, int y2, Visit visit) {
  for (int x = x1; x <= x2; ++x) visit(x, y1);
  for (int y = y1; y <= y2; ++y) {
    visit(x1, y);
    visit(x2, y);
  }
  for (int x = x1; x <= x2; ++x) visit(x, y2);
}

}  // namespace zorva
