#include "editor/session/mouse_clicks.h"

#include <optional>

#include "editor/device/host.h"
#include "editor/device/keyboard.h"
#include "editor/screen/layout.h"
#include "editor/session/key_table.h"

namespace zorva {

namespace {

struct Cell {
  int16_t x, y;
  bool operator==(const Cell&) const = default;
};

void Queue(Editor& e, KeyPair key) { QueueKey(e, key.ch, key.scan); }

// The picture cell under the pointer. A click that falls on no visible picture cell (the
// frame, the gap beside the grid, below the last row) is ignored: it must never reach a pixel
// outside the picture, and moving the cursor to a cell the user did not click would surprise.
std::optional<Cell> CellUnderPointer(const Editor& e) {
  const layout::ViewSize view =
      layout::ComputeViewSize(e.Zoom, e.ViewX, e.ViewY, e.ImageWidth, e.ImageHeight);
  const std::optional<layout::ViewCell> cell = layout::CellUnder(e.MouseX, e.MouseY, e.Zoom, view);
  if (!cell) return std::nullopt;
  const int px = e.ViewX + cell->column, py = e.ViewY + cell->row;
  if (px < 0 || py < 0 || px >= e.ImageWidth || py >= e.ImageHeight) return std::nullopt;
  return Cell{static_cast<int16_t>(px), static_cast<int16_t>(py)};
}

void PickColour(Editor& e, uint8_t* target) {
  *target = e.vga.GetPixel(e.MouseX, e.MouseY);
  Queue(e, click_key::OpenPaletteEditor);
  Queue(e, click_key::OpenPaletteEditor);
  e.RedrawPending = true;
}

}  // namespace

void HandleMouse(Editor& e, bool releasedInWait) {
  // A Shift drag measures from the cursor's cell until the buttons are let go.
  const Cell cursor{e.CursorX, e.CursorY};
  const auto isNew = [&](Cell cell) { return releasedInWait || cell != cursor; };
  const bool shift = ShiftPressed(e);
  const bool panel = e.MouseX >= layout::PanelSideX;
  if (e.RightButton) {
    if (panel) {
      PickColour(e, &e.BackColour);
    } else if (shift) {
      if (const std::optional<Cell> cell = CellUnderPointer(e)) {
        e.CursorX = cell->x;
        e.CursorY = cell->y;
        if (isNew(*cell))
          Queue(e, RightShiftPressed(e) ? click_key::SmoothCursorPixel : click_key::ShadeDown);
      }
    } else {
      PickColour(e, &e.ForeColour);
    }
  }
  if (e.LeftButton) {
    if (panel) {
      PickColour(e, &e.ForeColour);
    } else if (const std::optional<Cell> cell = CellUnderPointer(e)) {
      e.CursorX = cell->x;
      e.CursorY = cell->y;
      if (!shift)
        Queue(e, click_key::PutDot);
      else if (isNew(*cell))
        Queue(e, RightShiftPressed(e) ? click_key::RemapToCube : click_key::ShadeUp);
    }
  }
}

}  // namespace zorva
