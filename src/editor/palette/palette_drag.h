// Drag mode's move: an entry goes to another place in the palette and the entries between
// close up, in index order, so a move across 0/255 shifts the whole palette round.
#pragma once

#include <cstdint>

#include "editor/core/editor.h"
#include "editor/palette/palette_editor_call.h"

namespace zorva {

// Puts colour (the entry at from, as it was before the step) at to, shifting the entries
// between by one toward from, and sends the whole palette to the DAC.
void MovePaletteEntry(Editor& e, uint8_t from, uint8_t to, const PaletteEntry& colour);

}  // namespace zorva
