// The palette editor: a modal mode in which the palette panel has the keys. A frame cursor sits
// on ForeColour, so moving it chooses the drawing colour; the keys edit the entry's components,
// copy and paste rows, build ramps from the cube, blend a run of entries, mark rows and move
// entries (drag mode). Every change goes to Palette and the DAC at once. Tab, Enter and Esc
// return to the editor loop, Esc with the drawing colour the call began with.
#pragma once

#include "editor/core/editor.h"
#include "editor/palette/palette_editor_call.h"

namespace zorva {

// singleStep: carry out the key already in KeyChar and KeyScan, read no key, and return.
void EditPalette(Editor& e, bool singleStep);
// Runs a call until it ends: a new one (its entry colour set by the caller) or one continued
// from a recovery file. While it runs, Editor::OpenPaletteCall points at it.
void EditPalette(Editor& e, PaletteEditorCall& call, bool singleStep);

}  // namespace zorva
