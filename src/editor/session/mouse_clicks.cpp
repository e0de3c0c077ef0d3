#include "editor/session/mouse_clicks.h"

#include <optional>
#include <utility>

#include "editor/device/host.h"
#include "editor/device/keyboard.h"
#include "editor/screen/layout.h"
#include "editor/session/key_table.h"
#include "editor/session/line_cells.h"

namespace zorva {

namespace {

struct Cell {
  int x, y;
  bool operator==(const Cell&) const = default;
};

void Queue(Editor& e, KeyPair key) { QueueKey(e, key.ch, key.scan); }

layout::ViewSize View(const Editor& e) {
  return layout::ComputeViewSize(e.Zoom, e.ViewX, e.ViewY, e.ImageWidth, e.ImageHeight);
}

// The picture cell under the pointer. A click that falls on no visible picture cell (the
// frame, the gap beside the grid, below the last row) is ignored: it must never reach a pixel
// outside the picture, and moving the cursor to a cell the user did not click would surprise.
std::optional<Cell> CellUnderPointer(const Editor& e) {
  const std::optional<layout::ViewCell> cell =
      layout::CellUnder(e.MouseX, e.MouseY, e.Zoom, View(e));
  if (!cell) return std::nullopt;
  const int px = e.ViewX + cell->column, py = e.ViewY + cell->row;
  if (px < 0 || py < 0 || px >= e.ImageWidth || py >= e.ImageHeight) return std::nullopt;
  return Cell{px, py};
}

// The same counted on past the grid's edges, where no cell is shown: a stroke that leaves the
// grid between two readings still crossed the cells up to its edge.
Cell PointerCellBeyond(const Editor& e) {
  const auto down = [](int a, int b) { return a >= 0 ? a / b : -((b - 1 - a) / b); };
  return {e.ViewX + down(e.MouseX - layout::GridLeft, e.Zoom),
          e.ViewY + down(e.MouseY - layout::GridTop, e.Zoom)};
}

// Whether the grid shows a picture cell, the condition CellUnderPointer puts on a click.
bool Shown(const Editor& e, Cell cell) {
  const layout::ViewSize view = View(e);
  const int column = cell.x - e.ViewX, row = cell.y - e.ViewY;
  return column >= 0 && row >= 0 && column <= view.LastViewColumn && row <= view.LastViewRow &&
         cell.x >= 0 && cell.y >= 0 && cell.x < e.ImageWidth && cell.y < e.ImageHeight;
}

void PickColour(Editor& e, uint8_t* target) {
  *target = e.vga.GetPixel(e.MouseX, e.MouseY);
  Queue(e, click_key::OpenPaletteEditor);
  Queue(e, click_key::OpenPaletteEditor);
  e.RedrawPending = true;
}

// A cell a stroke passed between two readings gets its key at once, carried out by the key
// table's row as the loop would: queued, each would cost a turn and the wait's pause, and the
// queue holds fewer pairs than a line across the picture has cells. The commands are the
// loop's (the palette editor makes nothing of these keys), and they refresh nothing of their
// own: the next turn redraws the grid, once the cross and the cursor box are off it.
void CarryOutAt(Editor& e, KeyPair key, Cell cell) {
  e.CursorX = static_cast<int16_t>(cell.x);
  e.CursorY = static_cast<int16_t>(cell.y);
  if (e.openPaletteCall) return;
  if (const KeyRow* row = FindKeyRow(key.ch, key.scan)) row->command(e);
  e.RedrawPending = true;
}

// The left button on the grid's side. The dot, and the shade step of the left Shift key, go to
// each cell of the line from where the stroke was last seen to the pointer, as if the pointer
// had been seen on every one; the remap of the right Shift key stays with the cells seen. The
// last cell reached takes the cursor and its key is queued, as a click's always was.
template <typename IsNew>
void LeftOnGrid(Editor& e, bool shift, IsNew isNew) {
  const bool rightShift = shift && RightShiftPressed(e);
  const KeyPair key = !shift       ? click_key::PutDot
                      : rightShift ? click_key::RemapToCube
                                   : click_key::ShadeUp;
  const std::optional<Cell> seen = CellUnderPointer(e);
  const Cell now = PointerCellBeyond(e);
  const Cell last{e.stroke.x, e.stroke.y};
  const bool joined = e.stroke.held && last != now && !rightShift;
  // A stroke begins on a picture cell, as a click does nothing beside the picture; once begun
  // it follows the pointer off the grid and back.
  if (!e.stroke.held && seen) ++e.stroke.number;
  if (e.stroke.held || seen) e.stroke = {true, now.x, now.y, e.stroke.number};
  if (!joined) {
    // One seen position: the click as it always was.
    if (seen) {
      e.CursorX = static_cast<int16_t>(seen->x);
      e.CursorY = static_cast<int16_t>(seen->y);
      if (!shift || isNew(*seen)) Queue(e, key);
    }
    return;
  }
  // The line's first cell had its key from the last reading.
  std::optional<Cell> reached;
  bool first = true;
  ForEachLineCell(last.x, last.y, now.x, now.y, [&](int x, int y) {
    const Cell cell{x, y};
    if (std::exchange(first, false) || !Shown(e, cell)) return;
    if (reached && (!shift || isNew(*reached))) CarryOutAt(e, key, *reached);
    reached = cell;
  });
  if (!reached) return;
  e.CursorX = static_cast<int16_t>(reached->x);
  e.CursorY = static_cast<int16_t>(reached->y);
  if (!shift || isNew(*reached)) Queue(e, key);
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
        e.CursorX = static_cast<int16_t>(cell->x);
        e.CursorY = static_cast<int16_t>(cell->y);
        if (isNew(*cell))
          Queue(e, RightShiftPressed(e) ? click_key::SmoothCursorPixel : click_key::ShadeDown);
      }
    } else {
      PickColour(e, &e.ForeColour);
    }
  }
  if (!e.LeftButton) {
    e.stroke.held = false;  // let go: the next press starts a stroke of its own
  } else if (panel) {
    e.stroke.held = false;  // a colour pick, no cell: the stroke ends here
    PickColour(e, &e.ForeColour);
  } else {
    LeftOnGrid(e, shift, isNew);
  }
}

}  // namespace zorva
