// GIMP's palette (.gpl): the line "GIMP Palette", then optional "Name:" and "Columns:" lines,
// then one colour a line as "R G B" in decimal 0..255 with an optional name after it; lines
// starting with "#" are comments.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "palette_files/palette_colours.h"

namespace zorva {

// Whether the text's first line is "GIMP Palette": then it is one, good or bad.
bool StartsAsGimpPalette(std::string_view text);

// The colours of a text that starts as a GIMP palette. More than 256 colours is a problem,
// not the first 256: the file is meant for a larger palette than this editor has, and
// dropping the rest without a word would lose them on the next save.
PaletteParse ParseGimpPalette(std::string_view text);

// The colours (8-bit) as a GIMP palette named `name`, with LF line ends as GIMP writes them.
std::string GimpPaletteText(std::span<const Rgb> colours, std::string_view name);

}  // namespace zorva
