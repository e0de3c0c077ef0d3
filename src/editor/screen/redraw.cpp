/*
 * Repaints the editor from its current state; the clear must come first, or it would wipe the
 * panel, swatch, status and grid.
 */
#include "editor/screen/redraw.h"

#include "editor/screen/colour_status.h"
#include "editor/screen/follow_cursor.h"
#include "editor/screen/grid.h"
#include "editor/screen/palette_panel.h"

namespace zorva {

void RedrawScreen(Editor& e) {
  e.vga.ClearScreen();
  DrawPalettePanel(e, e.FrameColour, true);
  DrawSwatch(e, e.ForeColour, true, false);
  DrawColourStatus(e);
  DrawGrid(e, e.FrameColour, true);
  FollowCursor(e);
}

}  // namespace zorva
