#include "editor/core/loop_commands.h"

#include <algorithm>

#include "editor/core/undo.h"
#include "editor/device/line_input.h"
#include "editor/screen/follow_cursor.h"
#include "editor/screen/layout.h"
#include "editor/screen/redraw.h"

namespace zorva {

bool DirectionOf(uint8_t scan, int* dx, int* dy) {
  struct Direction {
    uint8_t scan;
    int8_t dx, dy;
  };
  // clang-format off
  static constexpr Direction Directions[] = {
      {0x47, -1, -1},  // Home
      {0x48,  0, -1},  // Up
      {0x49, +1, -1},  // PgUp
      {0x4B, -1,  0},  // Left
      {0x4D, +1,  0},  // Right
      {0x4F, -1, +1},  // End
      {0x50,  0, +1},  // Down
      {0x51, +1, +1},  // PgDn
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
  e.CursorMoved = true;
}

void SetZoom(Editor& e) {
  e.Zoom = static_cast<int16_t>(e.KeyScan - 0x77);
  e.LastViewColumn =
      static_cast<int16_t>(std::min<int>(e.ImageWidth - e.ViewX - 1, layout::GridWidth / e.Zoom));
  e.LastViewRow =
      static_cast<int16_t>(std::min<int>(e.ImageHeight - e.ViewY - 1, layout::GridHeight / e.Zoom));
  FollowCursor(e);
}

void Undo(Editor& e) { SwapUndo(e); }

void AskQuit(Editor& e) {
  // ConfirmQuit redraws the screen itself when the answer is no.
  if (ConfirmQuit(e)) e.QuitRequested = true;
}

}  // namespace zorva
