#include "editor/commands/colour_filters.h"

#include "editor/commands/nearest_colour.h"
#include "editor/core/undo.h"

namespace zorva {

void SmoothPixel(Editor& e, int16_t x, int16_t y, bool useColourRange) {
  if (!InBuffer(x, y) || e.Image.at(x, y) == 0) return;  // the range is not touched either
  SetWideColourRange(e);
  if (useColourRange) SetColourRange(e);
  ColourSums sums;
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      int nx = x + dx, ny = y + dy;
      if (nx < 0) nx = e.ImageWidth - 1;
      if (ny < 0) ny = e.ImageHeight - 1;
      if (nx >= e.ImageWidth) nx = 0;
      if (ny >= e.ImageHeight) ny = 0;
      // A block left beyond a picture that has since shrunk still reads inside the buffer:
      // its positions are at most 160, so a step past it wraps to 0.
      const uint8_t c = e.UndoImage.at(nx, ny);
      if (c != 0) sums.Add(e, c);
    }
  }
  if (sums.count == 0) return;
  e.Image.at(x, y) = sums.Nearest(e);
}

void SmoothCursorPixel(Editor& e) { SmoothPixel(e, e.CursorX, e.CursorY, true); }

namespace {

void SmoothRandomPixels(Editor& e, bool useColourRange) {
  NormaliseBlock(e);
  SaveUndo(e);
  const BlockRect& b = e.Block;
  const int w = b.Right - b.Left, h = b.Bottom - b.Top;
  for (int i = 0; i < (w * h) / 2; ++i) {
    const int x = b.Left + RandomBelow(e, w + 1);  // x first
    const int y = b.Top + RandomBelow(e, h + 1);
    SmoothPixel(e, static_cast<int16_t>(x), static_cast<int16_t>(y), useColourRange);
  }
}

}  // namespace

void SmoothRandomWide(Editor& e) { SmoothRandomPixels(e, false); }

void SmoothRandomInRange(Editor& e) { SmoothRandomPixels(e, true); }

void SmoothBlock(Editor& e) {
  NormaliseBlock(e);
  SaveUndo(e);
  const BlockRect& b = e.Block;
  for (int16_t x = b.Left; x <= b.Right; ++x)
    for (int16_t y = b.Top; y <= b.Bottom; ++y) SmoothPixel(e, x, y, true);
}

}  // namespace zorva
