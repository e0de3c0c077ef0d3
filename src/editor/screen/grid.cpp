#include "editor/screen/grid.h"

#include "editor/screen/frame.h"
#include "editor/screen/layout.h"

namespace zorva {

void ComputeViewSize(Editor& e) {
  e.MaxViewColumns = static_cast<int16_t>(layout::GridWidth / e.Zoom + 1);
  e.MaxViewRows = static_cast<int16_t>(layout::GridHeight / e.Zoom + 1);
  e.LastViewColumn = static_cast<int16_t>(e.ImageWidth - e.ViewX - 1);
  e.LastViewRow = static_cast<int16_t>(e.ImageHeight - e.ViewY - 1);
  if (e.LastViewColumn >= e.MaxViewColumns)
    e.LastViewColumn = static_cast<int16_t>(e.MaxViewColumns - 1);
  if (e.LastViewRow >= e.MaxViewRows) e.LastViewRow = static_cast<int16_t>(e.MaxViewRows - 1);
}

void DrawGrid(Editor& e, uint8_t frameColour, bool drawCells) {
  ComputeViewSize(e);
  const int z = e.Zoom;
  DrawFrame(e, 0, 4, (e.LastViewColumn + 1) * z + 1, (e.LastViewRow + 1) * z + 5, frameColour);
  if (!drawCells) return;
  for (int y = e.ViewY; y <= e.ViewY + e.LastViewRow; ++y) {
    for (int x = e.ViewX; x <= e.ViewX + e.LastViewColumn; ++x) {
      const int sx = (x - e.ViewX) * z + layout::GridLeft, sy = (y - e.ViewY) * z + layout::GridTop;
      if (z == 1)
        e.vga.PutPixel(sx, sy, e.Image.at(x, y));
      else
        e.vga.FillBox(sx, sy, z, z, e.Image.at(x, y));
    }
  }
}

void DrawCell(Editor& e, int px, int py, bool withBox) {
  const int z = e.Zoom;
  const int c = px - e.ViewX, r = py - e.ViewY;
  // The cursor stays inside the picture between turns, so the pixel is always in the buffer;
  // the guard keeps a stray call from reading past it.
  const uint8_t colour = InBuffer(px, py) ? e.Image.at(px, py) : 0;
  e.vga.FillBox(c * z + layout::GridLeft, r * z + layout::GridTop, z, z, colour);
  const int x1 = c * z, y1 = r * z + 4, x2 = (c + 1) * z + 1, y2 = (r + 1) * z + 5;
  int n = 0;
  if (withBox) {
    ForEachOutlinePixel(x1, y1, x2, y2, [&](int x, int y) {
      if (n < static_cast<int>(e.CursorBoxSave.size())) e.CursorBoxSave[n++] = e.vga.GetPixel(x, y);
    });
    e.CursorBoxSaveLength = n;
    DrawFrame(e, x1, y1, x2, y2, e.TextColour);
  } else {
    // The save belongs to the last box drawn; it is written back around this cell whatever
    // cell that box was at.
    ForEachOutlinePixel(x1, y1, x2, y2, [&](int x, int y) {
      if (n < e.CursorBoxSaveLength) e.vga.PutPixel(x, y, e.CursorBoxSave[n++]);
    });
  }
}

}  // namespace zorva
