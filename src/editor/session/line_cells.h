// The cells a straight line passes through on the grid, for the left button's strokes: a drag
// is read a few times a second, and the cells between two readings are the ones on this line.
#pragma once

namespace zorva {

// Calls visit(x, y) for each cell of the 8-connected Bresenham line from (x0, y0) to (x1, y1),
// in order from the first, both ends included: one cell per step along the longer axis. On the
// shorter axis a cell lying exactly half-way is taken on the side away from the first cell.
template <typename Visit>
constexpr void ForEachLineCell(int x0, int y0, int x1, int y1, Visit&& visit) {
  const int dx = x1 > x0 ? x1 - x0 : x0 - x1, dy = y1 > y0 ? y0 - y1 : y1 - y0;
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    visit(x0, y0);
    if (x0 == x1 && y0 == y1) return;
    const int twice = 2 * err;
    if (twice >= dy) {
      err += dy;
      x0 += sx;
    }
    if (twice <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

}  // namespace zorva
