/*
 * Draws text into display memory from BuiltInFont, eight rows a glyph. DrawHelpText keeps a
 * running position in HelpX and HelpY, which ClearAndHome and SetTextPosition set beforehand.
 */
#include "editor/device/text.h"

#include "editor/device/font.h"

namespace zorva {

void DrawText(Vga& vga, int x, int y, std::string_view text, uint8_t foreground, uint8_t background,
              int advance) {
  for (unsigned char c : text) {
    for (int r = 0; r < 8; ++r) {
      uint8_t bits = BuiltInFont[c * GlyphBytes + r];
      // The top bit is the leftmost pixel, so an advance below 8 drops the glyph's right-hand
      // columns.
      for (int k = 0; k < advance; ++k) {
        if (bits & 0x80)
          vga.PutPixel(x + k, y + r, foreground);
        else if (background != Transparent)
          vga.PutPixel(x + k, y + r, background);
        bits = static_cast<uint8_t>(bits << 1);
      }
    }
    x += advance;
  }
}

void DrawHelpText(Editor& e, std::string_view text) {
  int position = 0;
  for (unsigned char c : text) {
    // Marks count too: a tab as the tenth byte sets HelpX to 60.
    ++position;
    if (c == HelpColumnTab) {
      // The tab column comes from where the mark stands, not from what was drawn before it.
      e.HelpX = static_cast<int16_t>(position * 6);
    } else if (c == HelpLineEnd) {
      e.HelpY = static_cast<int16_t>(e.HelpY + 8);
      e.HelpX = 0;
    } else {
      DrawText(e.vga, e.HelpX, e.HelpY, std::string_view(reinterpret_cast<const char*>(&c), 1),
               e.TextColour, 0);
      // Glyphs are painted 8 wide but stepped less, so the next one covers the previous one's
      // right edge.
      int step = 6;
      if (c == 'm' || c == 'w') step = 7;
      if (c == 'i' || c == 'l') step = 5;
      e.HelpX = static_cast<int16_t>(e.HelpX + step);
    }
  }
}

void ClearAndHome(Editor& e) {
  e.vga.ClearScreen();
  e.HelpX = 0;
  e.HelpY = 0;
}

void SetTextPosition(Editor& e, int column, int line) {
  e.HelpX = static_cast<int16_t>((column - 1) * 6);
  e.HelpY = static_cast<int16_t>((line - 1) * 8);
}

}  // namespace zorva
