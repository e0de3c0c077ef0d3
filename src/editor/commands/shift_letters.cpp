/*
 * Routes two keys to block, palette or column commands, testing Shift afresh on each call.
 */
#include "editor/commands/shift_letters.h"

#include "editor/commands/blocks.h"
#include "editor/commands/rows_columns.h"
#include "editor/device/keyboard.h"
#include "editor/palette/palette_editor_commands.h"
#include "editor/screen/redraw.h"

namespace zorva {

void CopyBlockOrPickColour(Editor& e) {
  if (ShiftPressed(e))
    CopyBlock(e);
  else
    PickColourUnderCursor(e);
}

void PasteBlockOrColumn(Editor& e) {
  if (ShiftPressed(e)) {
    PasteBlock(e);
    // Comes after the paste, so that the screen shows the changed picture.
    RedrawScreen(e);
  } else {
    InsertOrDeleteColumn(e);
  }
}

}  // namespace zorva
