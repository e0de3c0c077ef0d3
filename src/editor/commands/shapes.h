// Figures drawn into the block between the mark and the cursor: filled, outlined, random
// colours, and an ellipse fitted into it. Each takes the undo snapshot first.
#pragma once

#include "editor/core/editor.h"

namespace zorva {

void FillBlock(Editor& e);      // Shift-F5: the block in ForeColour
void DrawRectangle(Editor& e);  // Ctrl-F5: the block's outline in ForeColour
void RandomColours(Editor& e);  // Alt-F5: from the marked groups, else BackColour..ForeColour
void DrawEllipse(Editor& e);    // Alt-F7: the ellipse fitted into the block

}  // namespace zorva
