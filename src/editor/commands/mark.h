// The block corner: F5 marks the cursor cell, and the block runs from there to the cursor.
#pragma once

#include "editor/core/editor.h"

namespace zorva {

void SetMark(Editor& e);  // F5

}  // namespace zorva
