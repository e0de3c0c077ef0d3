#include "editor/palette/palette_editor.h"

#include "editor/device/keyboard.h"
#include "editor/device/scan_codes.h"
#include "editor/palette/colour_blend.h"
#include "editor/palette/colour_ramp.h"
#include "editor/palette/palette_drag.h"
#include "editor/palette/palette_editor_call.h"
#include "editor/palette/palette_editor_keys.h"
#include "editor/screen/colour_status.h"
#include "editor/screen/info_line.h"
#include "editor/screen/palette_panel.h"

namespace zorva {

namespace {

bool IsRampDigit(uint8_t c) { return c >= '1' && c <= '5'; }
bool EndsCall(uint8_t c) { return c == ch::Tab || c == ch::Enter || c == ch::Esc; }

// The 8x8 frame lies on the current swatch's eight neighbours: redrawing all nine takes it off.
void EraseCursorFrame(Editor& e) {
  static constexpr int Around[] = {-9, -8, -7, -1, 0, +1, +9, +8, +7};
  for (int d : Around) DrawSwatch(e, static_cast<uint8_t>(e.ForeColour + d), false, false);
}

void LoadComponents(Editor& e, PaletteEditorCall& call) {
  for (int c = 0; c < 3; ++c) call.working[c] = e.Palette[3 * e.ForeColour + c];
}

void CharacterActions(Editor& e, PaletteEditorCall& call) {
  if (e.KeyChar == ch::Space) {
    e.BackColour = e.ForeColour;
  } else if (IsRampDigit(e.KeyChar)) {
    // The ramp rows are the cube's free rows: with the user's palette shown the digits do
    // nothing here.
    if (e.DefaultPaletteShown) call.rampSelection = BuildRamp(e, e.KeyChar - '0', call.rampPresses);
  } else if (e.KeyChar == '*') {
    if (BlendColours(e)) LoadComponents(e, call);
  }
}

// One step on one key; returns whether the call ends after it.
bool Step(Editor& e, PaletteEditorCall& call, bool singleStep) {
  call.stepStart = e.ForeColour;
  DrawInfoLine(e, e.ForeColour);
  LoadComponents(e, call);
  for (int c = 0; c < 3; ++c) call.loaded[c] = e.Palette[3 * e.ForeColour + c];
  DrawPalettePanel(e, e.TextColour, false);  // the panel has the focus
  DrawSwatch(e, e.ForeColour, true, call.drag);
  call.previousChar = e.KeyChar;
  if (!singleStep) GetCommandKey(e, true);  // a click meanwhile may change the colours
  EraseCursorFrame(e);

  if (IsRampDigit(e.KeyChar) && e.KeyChar == call.previousChar)
    call.rampPresses = static_cast<int16_t>((call.rampPresses + 1) % RampPatterns);
  else if (e.KeyChar != ch::Enter)
    call.rampPresses = 0;

  CharacterActions(e, call);
  if (UsesComponentKeys(e))
    ApplyComponentKeys(e, call);
  else
    ApplyCommandKeys(e, call);
  if (call.drag && e.ForeColour != call.stepStart)
    MovePaletteEntry(e, call.stepStart, e.ForeColour, call.loaded);
  DrawColourStatus(e);
  if (e.KeyChar == ch::Enter && IsRampDigit(call.previousChar) && call.rampSelection) {
    e.ForeColour = *call.rampSelection;
    DrawColourStatus(e);  // so the status shows the colour Enter chose
  }
  return EndsCall(e.KeyChar) || singleStep;
}

}  // namespace

void EditPalette(Editor& e, bool singleStep) {
  PaletteEditorCall call;
  call.entryColour = e.ForeColour;
  EditPalette(e, call, singleStep);
}

void EditPalette(Editor& e, PaletteEditorCall& call, bool singleStep) {
  // Also when the run ends inside the call (the end of a script, a signal): the call's frame
  // goes, and the editor must not keep pointing at it.
  struct Open {
    Editor& e;
    ~Open() { e.openPaletteCall = nullptr; }
  } open{e};
  e.openPaletteCall = &call;
  DrawPalettePanel(e, e.FrameColour, true);
  DrawSwatch(e, e.ForeColour, true, false);
  while (!Step(e, call, singleStep)) {
  }
  if (e.KeyChar == ch::Esc) {
    e.ForeColour = call.entryColour;  // palette, marks and BackColour keep their changes
    DrawColourStatus(e);              // the status showed the colour Esc gave up
  }
  DrawPalettePanel(e, e.FrameColour, false);  // the panel gives up the focus
  DrawSwatch(e, e.ForeColour, true, false);
}

}  // namespace zorva
