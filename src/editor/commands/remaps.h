// The remaps between the default palette's colour cube (entries 0..215) and the ramp entries
// 216..255 built on it: each pixel of the whole buffer takes the highest entry of the target
// part whose colour equals its own. They compare colours, not indices, and act only while the
// default palette is shown, the only time the ramp entries stand for cube colours.
#pragma once

#include "editor/core/editor.h"

namespace zorva {

void RemapToCube(Editor& e);   // M
void RemapToRamps(Editor& e);  // U: colour 0 is never changed

}  // namespace zorva
