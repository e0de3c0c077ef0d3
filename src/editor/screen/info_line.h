// The info line: the help hint (or the file name over it), the cursor position and the red,
// green and blue values of one colour.
#pragma once

#include <cstdint>
#include <string>

#include "editor/core/editor.h"

namespace zorva {

// The 28 characters of the line before the file name is drawn over it.
std::string InfoLineText(const Editor& e, uint8_t colour);
void DrawInfoLine(Editor& e, uint8_t colour);

}  // namespace zorva
