#include "editor/screen/frame.h"

namespace zorva {

void DrawFrame(Editor& e, int x1, int y1, int x2, int y2, int colour) {
  const uint8_t index = static_cast<uint8_t>(colour & 0xFF);
  const bool dotted = colour >= Dotted;
  auto plot = [&](int x, int y) {
    if (dotted && ((x + y) & 1)) return;
    e.vga.PutPixel(x, y, index);
  };
  for (int x = x1; x <= x2; ++x) plot(x, y1);
  for (int y = y1; y <= y2; ++y) {
    plot(x1, y);
    plot(x2, y);
  }
  for (int x = x1; x <= x2; ++x) plot(x, y2);
}

}  // namespace zorva
