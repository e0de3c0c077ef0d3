// The editor loop: each turn brings the screen up to date, shows the cursor box, waits for one
// command key (typed, or made from a mouse click), carries it out through the key table, keeps
// the cursor on the picture and scrolls the view. It returns when the user has quit.
#pragma once

#include "editor/core/editor.h"

namespace zorva {

void EditorLoop(Editor& e);
// One turn of the loop; exposed so tests can step the editor key by key.
void EditorTurn(Editor& e);

}  // namespace zorva
