// The palette panel: all 256 colours as 6x6 swatches in 32 rows of 8, the framed foreground
// swatch, and the column of marks beside rows holding marked colours.
#pragma once

#include <cstdint>

#include "editor/core/editor.h"

namespace zorva {

void DrawPalettePanel(Editor& e, uint8_t frameColour, bool withSwatches);
void DrawSwatch(Editor& e, uint8_t index, bool framed, bool dotted);

}  // namespace zorva
