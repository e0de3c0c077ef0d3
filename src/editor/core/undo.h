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

// The block commands' frame: NormaliseBlock, the snapshot, then change(x, y, pixel) for every
// pixel of the block, rows outer and columns inner (which fixes which random number goes to
// which pixel).
template <typename Change>
void ChangeBlock(Editor& e, Change change) {
  NormaliseBlock(e);
  SaveUndo(e);
  const BlockRect& b = e.Block;
  for (int y = b.Top; y <= b.Bottom; ++y)
    for (int x = b.Left; x <= b.Right; ++x) change(x, y, e.Image.at(x, y));
}

}  // namespace zorva
