// Whether the picture and the palette differ from what was last saved or loaded: the one test
// behind keeping unsaved work safe. Only the picture's own area counts, not the buffer's bytes
// beyond it, since no save writes those.
#pragma once

#include "editor/core/editor.h"

namespace zorva {

// The picture as it is now is what its file holds (it was just saved or loaded whole).
void MarkPictureSaved(Document& doc);
// The palette as it is now is what a palette file holds.
void MarkPaletteSaved(Editor& e);

bool PictureUnsaved(const Document& doc);
bool PaletteUnsaved(const Editor& e);
inline bool HasUnsavedWork(const Editor& e) { return PictureUnsaved(e) || PaletteUnsaved(e); }

}  // namespace zorva
