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
  return RoundHalfEven(sum - 0.5L);
}

constexpr int Steps = 10;
constexpr int SampleCount = Steps * Steps;

// The ten source positions of every destination column (or row) 0..cursor.
using Positions = std::array<std::array<int, Steps>, MaxSide>;

void FillPositions(Positions& positions, int mark, int cursor) {
  const StoredReal factor = ScaleFactor(mark, cursor);
  for (int i = 0; i <= cursor; ++i)
    for (int step = 1; step <= Steps; ++step) positions[i][step - 1] = Position(factor, i, step);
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
  // A position depends only on its destination column or row and its step, so each is worked
  // out once instead of once per sample; the order of the samples does not change the sums.
  Positions columns, rows;
  FillPositions(columns, e.MarkX, e.CursorX);
  FillPositions(rows, e.MarkY, e.CursorY);
  for (int i = 0; i <= e.CursorX; ++i) {
    for (int j = 0; j <= e.CursorY; ++j) {
      ColourSums sums;
      for (int u : columns[i]) {
        for (int v : rows[j]) {
          // The source reaches past the buffer's far edge when the mark is far out and the
          // cursor near (up to 300 with the mark at 150 and the cursor at 1): such samples
          // are never read and count as empty, like colour 0.
          if (!InBuffer(u, v)) continue;
          const uint8_t c = e.UndoImage.at(u, v);
          if (c != 0) sums.Add(e, c);
        }
      }
      e.Image.at(i, j) = sums.count < SampleCount / 2 ? 0 : sums.Nearest(e);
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
