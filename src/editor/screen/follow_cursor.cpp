#include "editor/screen/follow_cursor.h"

#include "editor/device/scan_codes.h"
#include "editor/screen/layout.h"

namespace zorva {

namespace {

using scan::CtrlEnd, scan::CtrlHome, scan::CtrlLeft, scan::CtrlRight;

// A scroll always marks the grid. The loop redraws it only in the first turn with no key
// waiting, so held keys stay fast, and a run of queued scrolls still ends on a grid that
// shows the view the cursor is in.
void RequestRedraw(Editor& e) { e.RedrawPending = true; }

int16_t I16(int v) { return static_cast<int16_t>(v); }

}  // namespace

void FollowCursor(Editor& e) {
  const int w = e.ImageWidth, h = e.ImageHeight;
  const layout::ViewSize most = layout::ComputeViewSize(e.Zoom, 0, 0, MaxSide, MaxSide);
  e.MaxViewColumns = most.MaxViewColumns;
  e.MaxViewRows = most.MaxViewRows;
  const uint8_t scan = e.KeyScan;

  if (e.CursorX < 0 || scan == CtrlRight) {
    e.CursorX = I16(w - 1);
    e.ViewX = I16(w - e.MaxViewColumns);
    e.RedrawPending = true;
  }
  if (e.CursorY < 0 || scan == CtrlEnd) {
    e.CursorY = I16(h - 1);
    e.ViewY = I16(h - e.MaxViewRows);
    e.RedrawPending = true;
    if (scan == CtrlEnd) {
      e.ViewX = I16(w - e.MaxViewColumns);
      e.CursorX = I16(w - 1);
    }
  }
  if (e.CursorX >= w || scan == CtrlLeft) {
    e.CursorX = 0;
    e.ViewX = 0;
    e.RedrawPending = true;
  }
  if (e.CursorY >= h || scan == CtrlHome) {
    e.CursorY = 0;
    e.ViewY = 0;
    e.RedrawPending = true;
    if (scan == CtrlHome) {
      e.ViewX = 0;
      e.CursorX = 0;
    }
  }
  while (e.ViewX + e.LastViewColumn < e.CursorX) e.ViewX = I16(e.ViewX + 1);
  while (e.ViewY + e.LastViewRow < e.CursorY) e.ViewY = I16(e.ViewY + 1);
  // Fill the grid when the picture's right or bottom part is narrower than the grid.
  while (e.ViewX > 0 && e.LastViewColumn + 1 < e.MaxViewColumns) {
    e.ViewX = I16(e.ViewX - 1);
    e.LastViewColumn = I16(w - e.ViewX - 1);
  }
  while (e.ViewY > 0 && e.LastViewRow + 1 < e.MaxViewRows) {
    e.ViewY = I16(e.ViewY - 1);
    e.LastViewRow = I16(h - e.ViewY - 1);
  }
  if (e.CursorX > e.ViewX + e.LastViewColumn - 2 && e.CursorX < w - 2) {
    e.ViewX = I16(e.CursorX - e.LastViewColumn + 2);
    RequestRedraw(e);
  }
  if (e.CursorX < e.ViewX + 2 && e.CursorX > 1) {
    e.ViewX = I16(e.CursorX - 2);
    RequestRedraw(e);
  }
  if (e.CursorY > e.ViewY + e.LastViewRow - 2 && e.CursorY < h - 2) {
    e.ViewY = I16(e.CursorY - e.LastViewRow + 2);
    RequestRedraw(e);
  }
  if (e.CursorY < e.ViewY + 2 && e.CursorY > 1) {
    e.ViewY = I16(e.CursorY - 2);
    RequestRedraw(e);
  }
  if (e.ViewX < 0) e.ViewX = 0;
  if (e.ViewY < 0) e.ViewY = 0;
}

}  // namespace zorva
