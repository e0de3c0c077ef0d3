#include "editor/session/editor_loop.h"

#include <optional>

#include "editor/commands/shades.h"
#include "editor/core/undo.h"
#include "editor/device/host.h"
#include "editor/device/keyboard.h"
#include "editor/device/scan_codes.h"
#include "editor/palette/palette_editor_commands.h"
#include "editor/screen/colour_status.h"
#include "editor/screen/follow_cursor.h"
#include "editor/screen/grid.h"
#include "editor/screen/info_line.h"
#include "editor/screen/redraw.h"
#include "editor/session/file_drop.h"
#include "editor/session/history_keys.h"
#include "editor/session/key_table.h"
#include "editor/session/loop_commands.h"

namespace zorva {

namespace {

void ApplyRefresh(Editor& e, Refresh refresh) {
  switch (refresh) {
    case Refresh::None:
    case Refresh::Itself:
      break;
    case Refresh::Status:
      DrawColourStatus(e);
      break;
    case Refresh::Grid:
      DrawGrid(e, e.TextColour, true);
      break;
    case Refresh::Screen:
      RedrawScreen(e);
      break;
  }
}

// Shift with a direction key paints the cell under the cursor and moves one more cell.
void DrawWhileMoving(Editor& e) {
  int dx, dy;
  if (!DirectionOf(e.KeyScan, &dx, &dy)) return;
  e.Image.at(e.CursorX, e.CursorY) = e.ForeColour;
  DrawCell(e, e.CursorX, e.CursorY, false);
  e.CursorX = static_cast<int16_t>(e.CursorX + dx);
  e.CursorY = static_cast<int16_t>(e.CursorY + dy);
  e.cursorMoved = true;
  FollowCursor(e);
}

}  // namespace

void EditorTurn(Editor& e) {
  DrawInfoLine(e, e.Image.at(e.CursorX, e.CursorY));
  // A pending full redraw waits while keys are queued, so held keys are not slowed.
  const bool full = e.RedrawPending && !KeyAvailable(e);
  DrawGrid(e, e.TextColour, full);
  if (full) e.RedrawPending = false;
  e.cursorMoved = false;
  const int16_t boxX = e.CursorX, boxY = e.CursorY;
  DrawCell(e, boxX, boxY, true);
  const bool key = GetCommandKeyOrDrop(e);
  // Remove the box where it was drawn, even if a click moved the cursor meanwhile.
  DrawCell(e, boxX, boxY, false);
  if (!key) {
    if (const std::optional<FileDrop> drop = e.host.TakeDrop()) OpenDroppedFile(e, *drop);
    RecordOwnStep(e);  // an opened drop is a step of the history of its own
    FollowCursor(e);
    return;
  }
  CommandKeyEndsNotice(e);

  const TurnStart turn = BeginTurn(e);
  if (const KeyRow* row = FindKeyRow(e.KeyChar, e.KeyScan)) {
    row->command(e);
    ApplyRefresh(e, row->refresh);
  }
  if (e.KeyScan == scan::Tab && ShiftPressed(e)) {
    MoveColourGroup(e);
    RedrawScreen(e);
  }
  FollowCursor(e);
  if (ShiftPressed(e)) DrawWhileMoving(e);
  if (e.cursorMoved) e.CircleStep = 0;
  RecordTurn(e, turn);
}

void EditorLoop(Editor& e) {
  e.quitRequested = false;
  e.InsertMode = false;
  e.DeleteMode = false;
  e.RedrawPending = false;
  SaveUndo(e);  // so that undo right after start-up brings back the start-up picture
  while (!e.quitRequested) EditorTurn(e);
}

void ContinueEditorLoop(Editor& e, std::optional<PaletteEditorCall> paletteCall) {
  e.quitRequested = false;
  if (paletteCall) {
    ContinuePaletteEditor(e, *paletteCall);
    RecordOwnStep(e);  // the visit ends here: one step, as if it had run in a turn
    FollowCursor(e);
  }
  while (!e.quitRequested) EditorTurn(e);
}

}  // namespace zorva
