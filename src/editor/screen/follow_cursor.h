// Keeps the cursor on the picture and in view: wraps it at the picture's edges, carries out the
// four Ctrl jump keys and scrolls the view so two cells stay visible beyond the cursor.
#pragma once

#include "editor/core/editor.h"

namespace zorva {

void FollowCursor(Editor& e);

}  // namespace zorva
