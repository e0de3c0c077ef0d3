// Paint Shop Pro's palette (JASC-PAL, named .pal like the editor's own): the lines "JASC-PAL",
// "0100" (the version) and the number of colours, then one colour a line as "R G B" in decimal
// 0..255. Its programs end lines with CR LF.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "palette_files/palette_colours.h"

namespace zorva {

// Whether the text's first line is "JASC-PAL": then it is one, good or bad.
bool StartsAsJascPalette(std::string_view text);

// The colours of a text that starts as a JASC palette; line ends CR LF or LF. The count must
// be 1 to 256 and match the rows (blank lines may follow them). A count above 256 is a problem,
// as for a GIMP palette of more colours than the editor holds.
PaletteParse ParseJascPalette(std::string_view text);

// The colours (8-bit) as a JASC palette, with CR LF line ends as its programs write them.
std::string JascPaletteText(std::span<const Rgb> colours);

}  // namespace zorva
