#include "editor/commands/shift_letters.h"

#include "editor/commands/blocks.h"
#include "editor/commands/rows_columns.h"
#include "editor/device/keyboard.h"
#include "editor/screen/redraw.h"

namespace zorva {

namespace {

// C without Shift belongs to the palette editor: ForeColour := the pixel under the cursor,
// the colour status, then the palette editor as a single step. Until the palette editor is
// there, the key does nothing.
void PickColourAndEditPalette(Editor&) {}

}  // namespace

void CopyBlockOrPickColour(Editor& e) {
  if (ShiftPressed(e))
    CopyBlock(e);
  else
    PickColourAndEditPalette(e);
}

void PasteBlockOrColumn(Editor& e) {
  if (ShiftPressed(e)) {
    PasteBlock(e);
    RedrawScreen(e);
  } else {
    InsertOrDeleteColumn(e);
  }
}

}  // namespace zorva
