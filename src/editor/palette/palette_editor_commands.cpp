#include "editor/palette/palette_editor_commands.h"

#include "editor/device/keyboard.h"
#include "editor/palette/palette_editor.h"
#include "editor/screen/colour_status.h"
#include "editor/screen/grid.h"

namespace zorva {

namespace {

// The grid gives up its highlight and shows the cursor box while the panel has the keys.
void EditPaletteBesideTheGrid(Editor& e, PaletteEditorCall& call) {
  DrawGrid(e, e.FrameColour, false);
  const int16_t boxX = e.CursorX, boxY = e.CursorY;
  DrawCell(e, boxX, boxY, true);
  EditPalette(e, call, false);
  // A click on the grid meanwhile may have moved the cursor: the box comes off where it was
  // drawn, as the loop's own turn does it.
  DrawCell(e, boxX, boxY, false);
}

// Alt-C's end: the whole buffer, not only the picture, so pixels beyond a shrunk picture
// change too.
void Recolour(Editor& e, uint8_t old) {
  for (uint8_t& pixel : e.Image.bytes)
    if (pixel == old) pixel = e.ForeColour;
}

PaletteEditorCall NewCall(Editor& e, PaletteEditorCall::Opener opener) {
  PaletteEditorCall call;
  call.opener = opener;
  call.entryColour = e.ForeColour;
  return call;
}

}  // namespace

void OpenPaletteEditor(Editor& e) {
  PaletteEditorCall call = NewCall(e, PaletteEditorCall::Opener::PaletteKey);
  EditPaletteBesideTheGrid(e, call);
}

void PickColourUnderCursor(Editor& e) {
  e.ForeColour = e.Image.at(e.CursorX, e.CursorY);
  DrawColourStatus(e);
  // One step on the C itself changes nothing: it moves the panel's frame to the new colour
  // and shows it on the info line.
  EditPalette(e, true);
}

void ChangeColour(Editor& e) {
  const uint8_t old = e.Image.at(e.CursorX, e.CursorY);
  e.ForeColour = old;
  PaletteEditorCall call = NewCall(e, PaletteEditorCall::Opener::ChangeColour);
  call.replacedColour = old;
  EditPaletteBesideTheGrid(e, call);
  Recolour(e, old);
}

void ContinuePaletteEditor(Editor& e, PaletteEditorCall call) {
  EditPaletteBesideTheGrid(e, call);
  if (call.opener == PaletteEditorCall::Opener::ChangeColour) {
    Recolour(e, call.replacedColour);
    DrawGrid(e, e.TextColour, true);  // the grid refresh Alt-C's key asks for
  }
}

}  // namespace zorva
