#include "editor/commands/colour_filters.h"

#include <optional>

#include "editor/commands/nearest_colour.h"
#include "editor/core/undo.h"

namespace zorva {

namespace {

// Smooths pixel after pixel within one command. The range is set for every pixel that is
// smoothed (and only then), always to the same values, so the search is built once, when the
// first pixel needs it.
class Smoother {
 public:
  Smoother(Editor& e, bool useColourRange) : e_(e), useColourRange_(useColourRange) {}

  void Smooth(int x, int y) {
    if (!InBuffer(x, y) || e_.Image.at(x, y) == 0) return;  // the range is not touched either
    SetWideColourRange(e_);
    if (useColourRange_) SetColourRange(e_);
    ColourSums sums;
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        int nx = x + dx, ny = y + dy;
        if (nx < 0) nx = e_.ImageWidth - 1;
        if (ny < 0) ny = e_.ImageHeight - 1;
        if (nx >= e_.ImageWidth) nx = 0;
        if (ny >= e_.ImageHeight) ny = 0;
        // A block left beyond a picture that has since shrunk still reads inside the buffer:
        // its positions are at most 160, so a step past it wraps to 0.
        const uint8_t c = e_.UndoImage.at(nx, ny);
        if (c != 0) sums.Add(e_, c);
      }
    }
    if (sums.count == 0) return;
    if (!search_) search_.emplace(e_);
    e_.Image.at(x, y) = sums.Nearest(*search_);
  }

 private:
  Editor& e_;
  const bool useColourRange_;
  std::optional<ColourSearch> search_;
};

void SmoothRandomPixels(Editor& e, bool useColourRange) {
  NormaliseBlock(e);
  SaveUndo(e);
  const BlockRect& b = e.Block;
  const int w = b.Right - b.Left, h = b.Bottom - b.Top;
  Smoother smoother(e, useColourRange);
  for (int i = 0; i < (w * h) / 2; ++i) {
    const int x = b.Left + RandomBelow(e, w + 1);  // x first
    const int y = b.Top + RandomBelow(e, h + 1);
    smoother.Smooth(x, y);
  }
}

}  // namespace

void SmoothPixel(Editor& e, int16_t x, int16_t y, bool useColourRange) {
  Smoother(e, useColourRange).Smooth(x, y);
}

void SmoothCursorPixel(Editor& e) { SmoothPixel(e, e.CursorX, e.CursorY, true); }

void SmoothRandomWide(Editor& e) { SmoothRandomPixels(e, false); }

void SmoothRandomInRange(Editor& e) { SmoothRandomPixels(e, true); }

void SmoothBlock(Editor& e) {
  NormaliseBlock(e);
  SaveUndo(e);
  const BlockRect& b = e.Block;
  Smoother smoother(e, true);
  for (int x = b.Left; x <= b.Right; ++x)
    for (int y = b.Top; y <= b.Bottom; ++y) smoother.Smooth(x, y);
}

}  // namespace zorva
