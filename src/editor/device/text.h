// Text on the graphics screen, drawn pixel by pixel from the built-in 8x8 font: plain text with
// a fixed advance, and the help screen's narrower, proportional-looking text with tab and
// line-end marks.
#pragma once

#include <cstdint>
#include <string_view>

#include "editor/core/editor.h"

namespace zorva {

inline constexpr uint8_t Transparent = 255;  // as a background: draw the ink only
inline constexpr uint8_t HelpColumnTab = 0xFD;
inline constexpr uint8_t HelpLineEnd = 0xFE;

void DrawText(Editor& e, int x, int y, std::string_view text, uint8_t foreground,
              uint8_t background);
void DrawHelpText(Editor& e, std::string_view text);
void ClearAndHome(Editor& e);
void SetTextPosition(Editor& e, int column, int line);

}  // namespace zorva
