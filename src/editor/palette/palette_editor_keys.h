// The two key tables of the palette editor's step. With Shift held (or r, g, b typed) the keys
// edit the current entry's red, green and blue; otherwise the cursor keys move the current
// entry and the function keys, Ins and Del mark rows, toggle drag mode and copy rows.
#pragma once

#include "editor/core/editor.h"
#include "editor/palette/palette_editor_call.h"

namespace zorva {

// Shift held, or KeyChar r, g or b: the component keys, first by KeyChar, then by KeyScan.
bool UsesComponentKeys(Editor& e);
void ApplyComponentKeys(Editor& e, PaletteEditorCall& call);
// The command keys, by KeyScan alone.
void ApplyCommandKeys(Editor& e, PaletteEditorCall& call);

}  // namespace zorva
