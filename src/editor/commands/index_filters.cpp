#include "editor/commands/index_filters.h"

#include <algorithm>
#include <cstdlib>

#include "editor/core/rounded_mean.h"
#include "editor/core/undo.h"

namespace zorva {

namespace {

struct Bounds {
  int left, top, right, bottom;
  bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// -1, 0 or +1 with the chances 1/4, 1/2, 1/4: b - a, a drawn first.
int Jitter(Editor& e) {
  const int a = RandomBelow(e, 2);
  const int b = RandomBelow(e, 2);
  return b - a;
}

// One pixel towards the mean index of its non-empty neighbours within the block. It reads
// Image itself, so pixels treated earlier in the same pass feed into later ones.
void AverageStep(Editor& e, const Bounds& block, int x, int y, int low, int span) {
  int count = 0, total = 0;
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (!block.Contains(x + dx, y + dy)) continue;
      const uint8_t c = e.Image.at(x + dx, y + dy);
      if (c == 0) continue;
      total += c;
      ++count;
    }
  }
  if (count == 0) return;
  const int v = MeanHalfEven(total, count) + Jitter(e);
  e.Image.at(x, y) = static_cast<uint8_t>(std::clamp(v, low, low + span));
}

// One pass over the block, row by row, each row left to right.
template <typename Visit>
void EachPixel(const Bounds& block, Visit visit) {
  for (int y = block.top; y <= block.bottom; ++y)
    for (int x = block.left; x <= block.right; ++x) visit(x, y);
}

void SmoothBetweenDrawingColours(Editor& e, int mode) {
  NormaliseBlock(e);
  SaveUndo(e);
  const int low = std::min(e.ForeColour, e.BackColour);
  const int span = std::abs(e.ForeColour - e.BackColour);
  const BlockRect& b = e.Block;
  SmoothIndices(e, b.Left, b.Top, b.Right, b.Bottom, static_cast<uint8_t>(low), span, mode);
}

}  // namespace

void SmoothIndices(Editor& e, int16_t left, int16_t top, int16_t right, int16_t bottom, uint8_t low,
                   int span, int mode) {
  // Callers pass a block of NormaliseBlock and the range between two colours; clipping both
  // only keeps other callers inside the buffer and the colours.
  span = std::clamp(span, 0, 255 - low);
  const Bounds block{std::max<int>(left, 0), std::max<int>(top, 0),
                     std::min<int>(right, MaxSide - 1), std::min<int>(bottom, MaxSide - 1)};
  if (mode == 0) {
    EachPixel(block, [&](int x, int y) { e.Image.at(x, y) = 0; });
    EachPixel(block, [&](int x, int y) {
      if (RandomBelow(e, 100) < 35)
        e.Image.at(x, y) = static_cast<uint8_t>(low + RandomBelow(e, span + 1));
    });
  }
  EachPixel(block, [&](int x, int y) { AverageStep(e, block, x, y, low, span); });
  // A second chance for what is still empty, now that more of its neighbours may be filled.
  EachPixel(block, [&](int x, int y) {
    if (e.Image.at(x, y) == 0) AverageStep(e, block, x, y, low, span);
  });
}

void SmoothBlockIndices(Editor& e) { SmoothBetweenDrawingColours(e, 1); }

void RandomTexture(Editor& e) { SmoothBetweenDrawingColours(e, 0); }

void RoughenBlock(Editor& e) {
  NormaliseBlock(e);
  SaveUndo(e);
  const BlockRect& b = e.Block;
  const int w = b.Right - b.Left, h = b.Bottom - b.Top;
  for (int outer = 0; outer < w / 2 + 1; ++outer) {
    for (int inner = 0; inner < h / 2 + 1; ++inner) {
      // Targets lie in columns Left..Right-1 and rows Top..Bottom-1 (random(0) is 0): the
      // last column and row only serve as sources.
      const int x = b.Left + RandomBelow(e, w);  // x first
      const int y = b.Top + RandomBelow(e, h);
      int dx = Jitter(e);
      int dy = Jitter(e);
      if (x + dx < b.Left) ++dx;
      if (x + dx > b.Right) --dx;
      if (y + dy < b.Top) ++dy;
      if (y + dy > b.Bottom) --dy;
      // From the snapshot, so the copies do not chain within one press.
      e.Image.at(x, y) = e.UndoImage.at(x + dx, y + dy);
    }
  }
}

}  // namespace zorva
