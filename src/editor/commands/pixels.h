// The smallest drawing commands: single dots, picking the background colour from the picture,
// shading one pixel along its ramp, and lines across the whole buffer.
#pragma once

#include "editor/core/editor.h"

namespace zorva {

void PutDot(Editor& e);          // X
void RemoveDot(Editor& e);       // Space
void PickBackground(Editor& e);  // B
void ShadeDown(Editor& e);       // K
void ShadeUp(Editor& e);         // L
void RowLine(Editor& e);         // Ctrl-H, Backspace
void ColumnLine(Editor& e);      // Ctrl-V

}  // namespace zorva
