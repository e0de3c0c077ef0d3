// The previews: the picture at its real size, one screen pixel per picture pixel, centred on
// the cleared screen (Alt-0) or repeated over all of it (Alt-minus), until a key is pressed.
#pragma once

#include "editor/core/editor.h"

namespace zorva {

// Both read the key that ends them without the mouse and redraw the editor screen. The key is
// not carried out, but it stays in KeyChar and KeyScan: the rest of the loop's turn still sees
// it, so Ctrl-Home ends the preview and jumps to the top-left corner.
void PreviewCentred(Editor& e);
void PreviewTiled(Editor& e);

}  // namespace zorva
