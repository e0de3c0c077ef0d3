// The blend: the entries from BackColour up to ForeColour become an even gradient between the
// two end colours, in the editor's real arithmetic (stored_real.h), which decides where a value
// lands at an exact half.
#pragma once

#include "editor/core/editor.h"

namespace zorva {

// Does nothing unless BackColour is below ForeColour. Returns whether it blended.
bool BlendColours(Editor& e);

}  // namespace zorva
