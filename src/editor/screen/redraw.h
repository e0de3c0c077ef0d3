#pragma once

#include "editor/core/editor.h"

namespace zorva {

// Clears and redraws the whole editor screen except the info line, which the editor loop
// draws at the start of its next turn.
void RedrawScreen(Editor& e);

}  // namespace zorva
