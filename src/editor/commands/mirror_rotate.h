// Mirroring the block and turning the picture a quarter turn. The mirrors take no snapshot
// (mirroring again undoes them); the rotation reads the snapshot it takes.
#pragma once

#include "editor/core/editor.h"

namespace zorva {

void MirrorLeftRight(Editor& e);  // Shift-F1
void MirrorTopBottom(Editor& e);  // Ctrl-F1
// Alt-F1: square pictures only; any other does nothing, not even a redraw.
void RotatePicture(Editor& e);

}  // namespace zorva
