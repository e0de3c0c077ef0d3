/*
 * Clears display memory, then hands it to the host to show.
 */
#include "editor/device/graphics.h"

#include "editor/device/host.h"

namespace zorva {

void InitGraphics(Editor& e) {
  e.vga.ClearScreen();
  e.host.AttachScreen(e.vga);
}

void RestoreVideoMode(Editor&) {}

}  // namespace zorva
