// The colour status at the bottom left: the background colour as a large box, the foreground
// colour inside it, and the foreground's index in bold hexadecimal digits.
#pragma once

#include <cstdint>
#include <string>

#include "editor/core/editor.h"

namespace zorva {

std::string HexByte(uint8_t value);
void DrawColourStatus(Editor& e);

}  // namespace zorva
