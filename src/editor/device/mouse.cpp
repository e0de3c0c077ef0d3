#include "editor/device/mouse.h"

#include "editor/device/host.h"
#include "editor/device/keyboard.h"
#include "editor/device/scan_codes.h"
#include "editor/screen/layout.h"

namespace zorva {

namespace {

using layout::PanelSideX;
// (9, 9): taken as Tab, since only its character is examined; 9 is Tab's character.
constexpr uint8_t TabPair = ch::Tab;
constexpr int Arm[4] = {-2, -1, 1, 2};

// The picture cell under the pointer. A click that falls on no visible picture cell (the
// frame, the gap beside the grid, below the last row) is ignored: it must never reach a pixel
// outside the picture, and moving the cursor to a cell the user did not click would surprise.
bool CellUnderPointer(const Editor& e, int16_t* x, int16_t* y) {
  const layout::ViewSize view =
      layout::ComputeViewSize(e.Zoom, e.ViewX, e.ViewY, e.ImageWidth, e.ImageHeight);
  const std::optional<layout::ViewCell> cell = layout::CellUnder(e.MouseX, e.MouseY, e.Zoom, view);
  if (!cell) return false;
  const int px = e.ViewX + cell->column, py = e.ViewY + cell->row;
  if (px < 0 || py < 0 || px >= e.ImageWidth || py >= e.ImageHeight) return false;
  *x = static_cast<int16_t>(px);
  *y = static_cast<int16_t>(py);
  return true;
}

void PickColour(Editor& e, uint8_t* target) {
  *target = e.vga.GetPixel(e.MouseX, e.MouseY);
  QueueKey(e, TabPair, TabPair);
  QueueKey(e, TabPair, TabPair);
  e.RedrawPending = true;
}

}  // namespace

void ResetMouse(Editor& e) { e.MousePresent = e.host.ResetMouse(); }

void ReadMouse(Editor& e) {
  const MouseReading m = e.host.ReadMouse();
  e.MouseX = m.x >> 1;
  e.MouseY = m.y;
  e.LeftButton = m.left;
  e.RightButton = m.right;
}

void DrawMouseCross(Editor& e) {
  int n = 0;
  for (int dx : Arm) {
    e.Cross.saved[n++] = e.vga.GetPixel(e.MouseX + dx, e.MouseY);
    e.vga.PutPixel(e.MouseX + dx, e.MouseY, e.TextColour);
  }
  for (int dy : Arm) {
    e.Cross.saved[n++] = e.vga.GetPixel(e.MouseX, e.MouseY + dy);
    e.vga.PutPixel(e.MouseX, e.MouseY + dy, e.TextColour);
  }
  if (!e.Cross.drawn) e.host.MouseCrossShown(true);
  e.Cross.drawn = true;
  e.Cross.x = e.MouseX;
  e.Cross.y = e.MouseY;
}

void EraseMouseCross(Editor& e) {
  if (!e.Cross.drawn) return;
  int n = 0;
  for (int dx : Arm) e.vga.PutPixel(e.Cross.x + dx, e.Cross.y, e.Cross.saved[n++]);
  for (int dy : Arm) e.vga.PutPixel(e.Cross.x, e.Cross.y + dy, e.Cross.saved[n++]);
  e.Cross.drawn = false;
  e.host.MouseCrossShown(false);
}

void WaitForInput(Editor& e) {
  int16_t refX = e.CursorX, refY = e.CursorY;
  for (;;) {
    if (KeyAvailable(e)) break;
    if (!e.MousePresent) {
      // Without a mouse there is nothing to track: sleep in the host until a key comes.
      e.host.WaitForKey();
      continue;
    }
    ReadMouse(e);
    DrawMouseCross(e);
    const bool shift = ShiftPressed(e);
    const bool panel = e.MouseX >= PanelSideX;
    int16_t cx, cy;
    if (e.RightButton) {
      if (panel) {
        PickColour(e, &e.BackColour);
      } else if (shift) {
        if (CellUnderPointer(e, &cx, &cy)) {
          e.CursorX = cx;
          e.CursorY = cy;
          if (cx != refX || cy != refY) QueueKey(e, RightShiftPressed(e) ? 's' : 'k', 0);
        }
      } else {
        PickColour(e, &e.ForeColour);
      }
    }
    if (e.LeftButton) {
      if (panel) {
        PickColour(e, &e.ForeColour);
      } else if (CellUnderPointer(e, &cx, &cy)) {
        e.CursorX = cx;
        e.CursorY = cy;
        if (!shift)
          QueueKey(e, 'x', 0);
        else if (cx != refX || cy != refY)
          QueueKey(e, RightShiftPressed(e) ? 'm' : 'l', 0);
      }
    }
    if (!e.LeftButton && !e.RightButton) refX = refY = -1;
    if (e.PendingKeys.empty())
      e.host.WaitRetrace();
    else
      e.host.Delay(50);
    EraseMouseCross(e);
  }
}

}  // namespace zorva
