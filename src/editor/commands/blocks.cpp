#include "editor/commands/blocks.h"

#include "editor/core/undo.h"

namespace zorva {

void CopyBlock(Editor& e) {
  NormaliseBlock(e);
  SaveUndo(e);
}

// The block's top-left corner lands on the cursor. Pixels that would leave the buffer are
// dropped; those beyond the picture's size but inside the buffer are written. Reading the
// snapshot makes overlapping rectangles safe in any order, and lets one copy be pasted again.
void PasteBlock(Editor& e) {
  const BlockRect& b = e.Block;
  for (int y = b.Top; y <= b.Bottom; ++y) {
    for (int x = b.Left; x <= b.Right; ++x) {
      const int tx = x + e.CursorX - b.Left, ty = y + e.CursorY - b.Top;
      if (InBuffer(tx, ty)) e.Image.at(tx, ty) = e.UndoImage.at(x, y);
    }
  }
}

// Reading pixels this loop has already written is what makes it repeat the top-left corner
// across the buffer rather than shift it.
void RepeatPattern(Editor& e) {
  const int cx = e.CursorX, cy = e.CursorY;
  SaveUndo(e);
  for (int y = cy; y < MaxSide; ++y)
    for (int x = cx; x < MaxSide; ++x) e.Image.at(x, y) = e.Image.at(x - cx, y - cy);
}

}  // namespace zorva
