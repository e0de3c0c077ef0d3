#pragma once

#include "editor/core/editor.h"

namespace zorva {

// Enters the editor's screen: all display memory cleared and the screen handed to the host,
// which shows it from now on. The adapter check is the host's: a host exists only once its
// window could be opened.
void InitGraphics(Editor& e);
// Leaves the editor's screen. The emulated display has no earlier mode to go back to; the
// window closes with the host.
void RestoreVideoMode(Editor& e);

}  // namespace zorva
