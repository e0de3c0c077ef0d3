/*
 * Undo swaps the picture with its snapshot, so a second undo brings the change back; SaveUndo must
 * run before the picture is altered.
 */
#include "editor/core/undo.h"

#include <utility>

namespace zorva {

void SaveUndo(Editor& e) { e.UndoImage = e.Image; }

void SwapUndo(Editor& e) { std::swap(e.Image, e.UndoImage); }

void ClearPicture(Editor& e, uint8_t colour) {
  SaveUndo(e);
  e.Image.Fill(colour);
}

void NormaliseBlock(Editor& e) {
  BlockRect& b = e.Block;
  b = {e.MarkX, e.MarkY, e.CursorX, e.CursorY};
  if (b.Right < b.Left) std::swap(b.Left, b.Right);
  if (b.Bottom < b.Top) std::swap(b.Top, b.Bottom);
}

}  // namespace zorva
