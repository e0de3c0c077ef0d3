// The editor loop's ways into the palette editor: Tab (and Ctrl-I, the same character), C,
// which picks the colour under the cursor, and Alt-C, which changes one colour everywhere.
#pragma once

#include "editor/core/editor.h"
#include "editor/palette/palette_editor_call.h"

namespace zorva {

// Tab: the palette panel gets the keys until Tab, Enter or Esc.
void OpenPaletteEditor(Editor& e);
// ForeColour := the pixel under the cursor, shown in the status and in the panel.
void PickColourUnderCursor(Editor& e);
// Alt-C: the colour under the cursor, chosen anew in the palette editor, replaces that colour
// in the whole buffer. No undo snapshot is taken; after Esc nothing changes.
void ChangeColour(Editor& e);
// A visit that a recovery file caught under way, run on to its end as the key that opened it
// would have (Alt-C recolours afterwards).
void ContinuePaletteEditor(Editor& e, PaletteEditorCall call);

}  // namespace zorva
