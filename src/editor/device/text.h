// Text on the graphics screen, drawn pixel by pixel from the built-in 8x8 font: plain text with
// a fixed advance, and the help screen's narrower, proportional-looking text with tab and
// line-end marks.
#pragma once

#include <cstdint>
#include <string_view>

#include "editor/core/editor.h"
#include "editor/core/vga.h"

namespace zorva {

inline constexpr uint8_t Transparent = 255;  // as a background: draw the ink only
inline constexpr uint8_t HelpColumnTab = 0xFD;
inline constexpr uint8_t HelpLineEnd = 0xFE;
// Where the next character starts: a whole glyph further, unless a text is drawn narrower.
inline constexpr int GlyphAdvance = 8;

void DrawText(Vga& vga, int x, int y, std::string_view text, uint8_t foreground, uint8_t background,
              int advance = GlyphAdvance);
void DrawHelpText(Editor& e, std::string_view text);
void ClearAndHome(Editor& e);
void SetTextPosition(Editor& e, int column, int line);

}  // namespace zorva
