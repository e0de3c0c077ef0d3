// The spare picture: a second whole buffer that only these two commands touch, so it outlives
// loads, undo and clearing. Laid over the picture, its colour 0 is transparent.
#pragma once

#include "editor/core/editor.h"

namespace zorva {

void StoreSparePicture(Editor& e);    // at sign
void OverlaySparePicture(Editor& e);  // number sign

}  // namespace zorva
