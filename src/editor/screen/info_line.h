// The info line: the help hint (or the file name over it), the cursor position and the red,
// green and blue values of one colour.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "editor/core/editor.h"

namespace zorva {

// The 28 characters of the line before the file name is drawn over it.
std::string InfoLineText(const Editor& e, uint8_t colour);
// The file name as the line shows it over the hint, in font codes: at most 28 characters.
std::string InfoLineName(std::string_view fileName);
void DrawInfoLine(Editor& e, uint8_t colour);

}  // namespace zorva
