// Block copy and paste, and the repeated pattern. The clipboard is the undo snapshot: a block
// copy is the block's rectangle together with the snapshot the copy takes, so paste reads the
// picture as it was at the copy.
#pragma once

#include "editor/core/editor.h"

namespace zorva {

void CopyBlock(Editor& e);      // Shift-C
void PasteBlock(Editor& e);     // Shift-V
void RepeatPattern(Editor& e);  // slash

}  // namespace zorva
