// The operations every picture command shares: the one-level undo snapshot, clearing the
// whole buffer, and the block between the mark and the cursor.
#pragma once

#include <cstdint>

#include "editor/core/editor.h"

namespace zorva {

void SaveUndo(Editor& e);
void SwapUndo(Editor& e);
void ClearPicture(Editor& e, uint8_t colour);
void NormaliseBlock(Editor& e);

}  // namespace zorva
