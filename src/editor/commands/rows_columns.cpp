#include "editor/commands/rows_columns.h"

#include "editor/screen/grid.h"

namespace zorva {

void SetInsertMode(Editor& e) {
  e.InsertMode = true;
  e.DeleteMode = false;
}

void SetDeleteMode(Editor& e) {
  e.DeleteMode = true;
  e.InsertMode = false;
}

// Deleting leaves the last row where it was, so it is then there twice; inserting doubles
// the cursor's row and loses the last one. The loops run so that each copy reads a pixel not
// yet overwritten.
void InsertOrDeleteRow(Editor& e) {
  Picture& p = e.Image;
  const int cy = e.CursorY;
  if (e.DeleteMode) {
    for (int y = cy; y < LastCell; ++y)
      for (int x = 0; x <= LastCell; ++x) p.at(x, y) = p.at(x, y + 1);
  } else if (e.InsertMode) {
    for (int y = LastCell; y > cy; --y)
      for (int x = LastCell; x >= 0; --x) p.at(x, y) = p.at(x, y - 1);
  } else {
    return;
  }
  DrawGrid(e, e.TextColour, true);
}

void InsertOrDeleteColumn(Editor& e) {
  Picture& p = e.Image;
  const int cx = e.CursorX;
  if (e.DeleteMode) {
    for (int y = 0; y <= LastCell; ++y)
      for (int x = cx; x < LastCell; ++x) p.at(x, y) = p.at(x + 1, y);
  } else if (e.InsertMode) {
    for (int y = LastCell; y >= 0; --y)
      for (int x = LastCell; x > cx; --x) p.at(x, y) = p.at(x - 1, y);
  } else {
    return;
  }
  DrawGrid(e, e.TextColour, true);
}

}  // namespace zorva
