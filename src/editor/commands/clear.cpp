/*
 * Clears the whole buffer to index 0 or the current background colour.
 */
#include "editor/commands/clear.h"

#include "editor/core/undo.h"

namespace zorva {

void ClearToZero(Editor& e) { ClearPicture(e, 0); }

void ClearToBackground(Editor& e) { ClearPicture(e, e.BackColour); }

}  // namespace zorva
