// An expected screen drawn with plain rectangles, outlines and the font, for golden tests that
// rebuild a screen from the layout's coordinates and compare it with the surface byte for byte.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "editor/core/vga.h"
#include "editor/device/font.h"
#include "support/screen_match.h"

namespace zorva::testing {

class Canvas {
 public:
  void Fill(int x, int y, int w, int h, uint8_t c) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) Set(i, j, c);
  }
  void Outline(int x1, int y1, int x2, int y2, uint8_t c) {
    Fill(x1, y1, x2 - x1 + 1, 1, c);
    Fill(x1, y2, x2 - x1 + 1, 1, c);
    Fill(x1, y1, 1, y2 - y1 + 1, c);
    Fill(x2, y1, 1, y2 - y1 + 1, c);
  }
  void Text(int x, int y, const std::string& s, uint8_t ink, int background) {
    for (unsigned char ch : s) {
      for (int r = 0; r < 8; ++r)
        for (int k = 0; k < 8; ++k) {
          const bool on = (BuiltInFont[ch * 8 + r] >> (7 - k)) & 1;
          if (on)
            Set(x + k, y + r, ink);
          else if (background >= 0)
            Set(x + k, y + r, static_cast<uint8_t>(background));
        }
      x += 8;
    }
  }
  void Set(int x, int y, uint8_t c) { px[y * SurfaceWidth + x] = c; }
  SurfacePixels px{};
};

}  // namespace zorva::testing
