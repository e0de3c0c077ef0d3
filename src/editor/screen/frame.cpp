/*
 * Draws a rectangle's outline; a dotted one keeps only the pixels whose x + y is even.
 */
#include "editor/screen/frame.h"

namespace zorva {

void DrawFrame(Vga& vga, int x1, int y1, int x2, int y2, int colour) {
  const uint8_t index = static_cast<uint8_t>(colour & 0xFF);
  const bool dotted = colour >= Dotted;
  ForEachOutlinePixel(x1, y1, x2, y2, [&](int x, int y) {
    if (dotted && ((x + y) & 1)) return;
    vga.PutPixel(x, y, index);
  });
}

}  // namespace zorva
