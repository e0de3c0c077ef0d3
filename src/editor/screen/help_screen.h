// The help screen (F1): the command keys in the help text's narrow columns, shown until a key
// is pressed.
#pragma once

#include "editor/core/editor.h"

namespace zorva {

// Draws the help, waits for one key and redraws the editor screen. The key only closes the
// help: it is taken whole and not carried out, and KeyChar and KeyScan keep F1's pair.
void ShowHelp(Editor& e);

}  // namespace zorva
