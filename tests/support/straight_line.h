// The cells of a straight line on the grid, worked out the plain way for tests to compare a
// stroke with: one cell per step along the longer axis, the other coordinate the nearest to
// the exact line, a cell exactly half-way taken on the side away from the first cell.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

namespace zorva::testing {

using GridCell = std::pair<int, int>;  // x, y

inline std::set<GridCell> StraightLine(GridCell from, GridCell to) {
  const int dx = to.first - from.first, dy = to.second - from.second;
  const int steps = std::max(std::abs(dx), std::abs(dy));
  // The nearest whole number to i * d / steps, halves away from zero.
  const auto along = [steps](int i, int d) {
    const int magnitude = (2 * i * std::abs(d) + steps) / (2 * steps);
    return d < 0 ? -magnitude : magnitude;
  };
  std::set<GridCell> cells{from};
  for (int i = 1; i <= steps; ++i)
    cells.insert({from.first + along(i, dx), from.second + along(i, dy)});
  return cells;
}

}  // namespace zorva::testing
