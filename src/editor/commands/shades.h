// Commands that move colours along their ramps of eight shades: a block one shade lighter or
// darker, and every pixel of one colour group moved to another group.
#pragma once

#include "editor/core/editor.h"

namespace zorva {

void LighterBlock(Editor& e);     // F7
void DarkerBlock(Editor& e);      // Shift-F7
void MoveColourGroup(Editor& e);  // Shift-Tab

}  // namespace zorva
