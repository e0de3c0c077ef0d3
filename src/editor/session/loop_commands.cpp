#include "editor/session/loop_commands.h"

#include "editor/core/undo.h"
#include "editor/device/scan_codes.h"
#include "editor/screen/follow_cursor.h"
#include "editor/screen/grid.h"
#include "editor/screen/prompts.h"
#include "editor/screen/redraw.h"

namespace zorva {

bool DirectionOf(uint8_t scan, int* dx, int* dy) {
  struct Direction {
    uint8_t scan;
    int8_t dx, dy;
  };
  // clang-format off
  static constexpr Direction Directions[] = {
      {scan::Home, -1, -1},
      {scan::Up,    0, -1},
      {scan::PgUp, +1, -1},
      {scan::Left, -1,  0},
      {scan::Right, +1, 0},
      {scan::End,  -1, +1},
      {scan::Down,  0, +1},
      {scan::PgDn, +1, +1},
  };
  // clang-format on
  for (const Direction& d : Directions) {
    if (d.scan == scan) {
      *dx = d.dx;
      *dy = d.dy;
      return true;
    }
  }
  return false;
}

void MoveCursor(Editor& e) {
  int dx, dy;
  if (!DirectionOf(e.KeyScan, &dx, &dy)) return;
  // No bounds here: FollowCursor wraps a cursor that left the picture.
  e.CursorX = static_cast<int16_t>(e.CursorX + dx);
  e.CursorY = static_cast<int16_t>(e.CursorY + dy);
  e.cursorMoved = true;
}

void SetZoom(Editor& e) {
  e.Zoom = static_cast<int16_t>(e.KeyScan - scan::Alt1 + 1);
  ComputeViewSize(e);
  FollowCursor(e);
}

void Undo(Editor& e) { SwapUndo(e); }

void AskQuit(Editor& e) {
  // ConfirmQuit redraws the screen itself when the answer is no.
  if (ConfirmQuit(e)) e.quitRequested = e.quitConfirmed = true;
}

}  // namespace zorva
