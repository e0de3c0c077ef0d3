// The editor loop: each turn brings the screen up to date, shows the cursor box, waits for one
// command key (typed, or made from a mouse click), carries it out through the key table, keeps
// the cursor on the picture and scrolls the view. It returns when the user has quit.
#pragma once

#include <optional>

#include "editor/core/editor.h"
#include "editor/palette/palette_editor_call.h"

namespace zorva {

void EditorLoop(Editor& e);
// The loop of a run continued from a recovery file: the modes, the undo snapshot and a palette
// editor's visit under way are as the file holds them, so nothing the loop's start does to a
// new run is done here.
void ContinueEditorLoop(Editor& e, std::optional<PaletteEditorCall> paletteCall);
// One turn of the loop; exposed so tests can step the editor key by key.
void EditorTurn(Editor& e);

}  // namespace zorva
