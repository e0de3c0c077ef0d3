#include "editor/commands/scale_picture.h"

#include <array>

#include "editor/commands/nearest_colour.h"
#include "editor/core/stored_real.h"
#include "editor/core/undo.h"

namespace zorva {

namespace {

StoredReal ScaleFactor(int mark, int cursor) {
  return StoredReal(static_cast<Extended>(mark) / cursor);
}

// Every operation rounds with a 64-bit mantissa, in the order written: the two products, the
// division by 10, the sum, the half pixel, then the nearest integer.
int Position(StoredReal factor, int i, int step) {
  const Extended s = factor.value();
  const Extended whole = static_cast<Extended>(i) * s;
  const Extended part = static_cast<Extended>(step) * s / 10;
  const Extended sum = whole + part;
  return RoundHalfEven(sum - Extended(0.5));
}

constexpr int Steps = 10;
constexpr int SampleCount = Steps * Steps;

// The source positions of one destination column (or row) that lie in the buffer, each with
// how many of its ten samples fall on it. Positions past the buffer's far edge (up to 300 with
// the mark at 150 and the cursor at 1) are left out: they are never read and count as empty,
// like colour 0.
struct Taps {
  int count = 0;
  std::array<int, Steps> position{}, weight{};
};
using Positions = std::array<Taps, MaxSide>;

// A position depends only on its destination column or row and its step, so each is worked
// out once, not once per sample; the positions grow with the step, so equal ones are
// neighbours. Adding a colour once per sample or once with its weight gives the same sums.
void FillPositions(Positions& positions, int mark, int cursor) {
  const StoredReal factor = ScaleFactor(mark, cursor);
  for (int i = 0; i <= cursor; ++i) {
    Taps& taps = positions[i];
    taps = {};
    for (int step = 1; step <= Steps; ++step) {
      const int p = Position(factor, i, step);
      if (p < 0 || p >= MaxSide) continue;
      if (taps.count > 0 && taps.position[taps.count - 1] == p) {
        ++taps.weight[taps.count - 1];
      } else {
        taps.position[taps.count] = p;
        taps.weight[taps.count++] = 1;
      }
    }
  }
}

}  // namespace

int SamplePosition(int mark, int cursor, int i, int step) {
  return Position(ScaleFactor(mark, cursor), i, step);
}

void ScalePicture(Editor& e, bool useColourRange) {
  if (useColourRange)
    SetColourRange(e);
  else
    SetWideColourRange(e);
  if (e.MarkX == 0 || e.MarkY == 0 || e.CursorX == 0 || e.CursorY == 0) return;
  Positions columns, rows;
  FillPositions(columns, e.MarkX, e.CursorX);
  FillPositions(rows, e.MarkY, e.CursorY);
  const ColourSearch search(e);
  for (int i = 0; i <= e.CursorX; ++i) {
    const Taps& across = columns[i];
    for (int j = 0; j <= e.CursorY; ++j) {
      const Taps& down = rows[j];
      ColourSums sums;
      for (int a = 0; a < across.count; ++a) {
        for (int d = 0; d < down.count; ++d) {
          const uint8_t c = e.UndoImage.at(across.position[a], down.position[d]);
          if (c != 0) sums.Add(e, c, across.weight[a] * down.weight[d]);
        }
      }
      e.Image.at(i, j) = sums.count < SampleCount / 2 ? 0 : sums.Nearest(search);
    }
  }
}

void ScaleArea(Editor& e) {
  SaveUndo(e);
  ScalePicture(e, false);
}

void ResizeArea(Editor& e) {
  SaveUndo(e);
  ScalePicture(e, true);
}

}  // namespace zorva
