// Clearing the whole buffer, through ClearPicture and so with a snapshot first.
#pragma once

#include "editor/core/editor.h"

namespace zorva {

void ClearToZero(Editor& e);        // Shift-F2
void ClearToBackground(Editor& e);  // Ctrl-F2

}  // namespace zorva
