// Inserting and deleting a row or a column at the cursor, over the whole buffer. Ins and Del
// choose what H and V do; the choice stays until the other key is pressed, and until either
// is, H and V do nothing.
#pragma once

#include "editor/core/editor.h"

namespace zorva {

void SetInsertMode(Editor& e);  // Ins
void SetDeleteMode(Editor& e);  // Del
// H, and V without Shift: redraw the grid themselves, and only when a mode is set.
void InsertOrDeleteRow(Editor& e);
void InsertOrDeleteColumn(Editor& e);

}  // namespace zorva
