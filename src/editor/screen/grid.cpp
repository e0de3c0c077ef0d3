#include "editor/screen/grid.h"

#include "editor/screen/frame.h"
#include "editor/screen/layout.h"

namespace zorva {

using namespace layout;

void ComputeViewSize(Editor& e) {
  const ViewSize v = layout::ComputeViewSize(e.Zoom, e.ViewX, e.ViewY, e.ImageWidth, e.ImageHeight);
  e.MaxViewColumns = v.MaxViewColumns;
  e.MaxViewRows = v.MaxViewRows;
  e.LastViewColumn = v.LastViewColumn;
  e.LastViewRow = v.LastViewRow;
}

void DrawGrid(Editor& e, uint8_t frameColour, bool drawCells) {
  ComputeViewSize(e);
  const int z = e.Zoom;
  // The frame runs one pixel outside the outermost cells.
  DrawFrame(e.vga, GridFrameLeft, GridFrameTop, CellX(e.LastViewColumn + 1, z),
            CellY(e.LastViewRow + 1, z), frameColour);
  if (!drawCells) return;
  for (int y = e.ViewY; y <= e.ViewY + e.LastViewRow; ++y) {
    for (int x = e.ViewX; x <= e.ViewX + e.LastViewColumn; ++x) {
      const int sx = CellX(x - e.ViewX, z), sy = CellY(y - e.ViewY, z);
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
  e.vga.FillBox(CellX(c, z), CellY(r, z), z, z, colour);
  // The box runs one pixel outside the cell on every side.
  const int x1 = CellX(c, z) - 1, y1 = CellY(r, z) - 1, x2 = CellX(c + 1, z), y2 = CellY(r + 1, z);
  int n = 0;
  if (withBox) {
    ForEachOutlinePixel(x1, y1, x2, y2, [&](int x, int y) {
      if (n < static_cast<int>(e.CursorBoxSave.size())) e.CursorBoxSave[n++] = e.vga.GetPixel(x, y);
    });
    e.cursorBoxSaveLength = n;
    DrawFrame(e.vga, x1, y1, x2, y2, e.TextColour);
  } else {
    // The save belongs to the last box drawn; it is written back around this cell whatever
    // cell that box was at.
    ForEachOutlinePixel(x1, y1, x2, y2, [&](int x, int y) {
      if (n < e.cursorBoxSaveLength) e.vga.PutPixel(x, y, e.CursorBoxSave[n++]);
    });
  }
}

}  // namespace zorva
