// A hex list (.hex), as palette sites export them: one colour a line as six hexadecimal digits
// RRGGBB. It has no header; its text is what tells it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "palette_files/palette_colours.h"

namespace zorva {

// Whether every line that is not blank is a colour, and one at least is. The digits may be
// upper or lower case, with or without a "#" before them (sites export both); spaces and tabs
// around them and blank lines are allowed, anything else is not.
bool IsHexList(std::string_view text);

// The colours of a hex list; more than 256 of them is a problem, as for the other text formats.
PaletteParse ParseHexPalette(std::string_view text);

// The colours (8-bit) as a hex list: lower case, no "#", LF line ends, as palette sites write.
std::string HexPaletteText(std::span<const Rgb> colours);

}  // namespace zorva
