// The two letters whose command depends on Shift, read when the command runs (so a capital
// typed with Caps Lock and no Shift is the key without Shift).
#pragma once

#include "editor/core/editor.h"

namespace zorva {

// C: with Shift the block copy; without, the palette editor's colour pick.
void CopyBlockOrPickColour(Editor& e);
// V: with Shift the paste and the whole screen redrawn; without, the column insert or delete.
void PasteBlockOrColumn(Editor& e);

}  // namespace zorva
