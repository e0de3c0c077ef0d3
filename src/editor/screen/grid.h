// The edit grid: the picture enlarged to Zoom x Zoom cells, and the cursor box around a cell.
#pragma once

#include <cstdint>

#include "editor/core/editor.h"

namespace zorva {

// Recomputes MaxViewColumns/Rows and LastViewColumn/Row from the zoom, view and size.
void ComputeViewSize(Editor& e);
void DrawGrid(Editor& e, uint8_t frameColour, bool drawCells);
void DrawCell(Editor& e, int px, int py, bool withBox);

}  // namespace zorva
