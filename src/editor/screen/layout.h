// Where the editor screen's parts sit, in screen pixels, and the size of the view the edit
// grid shows. Everything that draws the layout and everything that maps a click back onto it
// reads these, so a click always lands on what is drawn under it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace zorva::layout {

inline constexpr int CellWidth = 8, TextHeight = 8;  // one character of DrawText

// The edit grid: its frame starts at (0, 4), the first cell at (1, 5); cells touch.
inline constexpr int GridFrameLeft = 0, GridFrameTop = 4;
inline constexpr int GridLeft = 1, GridTop = 5;
inline constexpr int GridWidth = 260, GridHeight = 160;  // room for whole cells

// The mouse counts x <= 270 as the grid's side and x >= 271 as the palette's.
inline constexpr int PanelSideX = 271;

// The palette panel: 32 rows of 8 swatches of 6x6, with a mark pixel per row left of it.
inline constexpr int MarkColumnX = 269, MarkTop = 8;  // row k's mark at y = 8 + 6k
inline constexpr int PanelLeft = 270, PanelTop = 4, PanelRight = 319, PanelBottom = 197;
inline constexpr int SwatchLeft = 271, SwatchTop = 5, SwatchSize = 6, SwatchColumns = 8;
constexpr int SwatchX(int colour) { return SwatchLeft + SwatchSize * (colour % SwatchColumns); }
constexpr int SwatchY(int colour) { return SwatchTop + SwatchSize * (colour / SwatchColumns); }
constexpr int MarkY(int row) { return MarkTop + SwatchSize * row; }

// The colour status: a frame, the background box in it, the foreground box in that, and the
// foreground's index as bold hexadecimal digits.
inline constexpr int StatusLeft = 0, StatusTop = 176, StatusRight = 35, StatusBottom = 197;
inline constexpr int BackBoxX = 1, BackBoxY = 177, BackBoxWidth = 34, BackBoxHeight = 20;
inline constexpr int ForeBoxX = 5, ForeBoxY = 181, ForeBoxWidth = 26, ForeBoxHeight = 12;
inline constexpr int HexDigitsX = 10, HexDigitsY = 183;

// The info line, 28 cells, and within it the prompt area of questions, 26 cells.
inline constexpr int InfoX = 44, InfoY = 190;
inline constexpr size_t InfoCells = 28;  // x 44 to 267
inline constexpr int PromptWidth = 26 * CellWidth;

// How much of the picture the grid shows: at most MaxViewColumns x MaxViewRows cells (whole
// cells plus one part-cell), and, from the view's corner, the view-relative index of the last
// column and row that exist in the picture.
struct ViewSize {
  int16_t MaxViewColumns, MaxViewRows;
  int16_t LastViewColumn, LastViewRow;
};

constexpr ViewSize ComputeViewSize(int zoom, int viewX, int viewY, int width, int height) {
  const int maxColumns = GridWidth / zoom + 1, maxRows = GridHeight / zoom + 1;
  const int lastColumn = width - viewX - 1 < maxColumns ? width - viewX - 1 : maxColumns - 1;
  const int lastRow = height - viewY - 1 < maxRows ? height - viewY - 1 : maxRows - 1;
  return {static_cast<int16_t>(maxColumns), static_cast<int16_t>(maxRows),
          static_cast<int16_t>(lastColumn), static_cast<int16_t>(lastRow)};
}

// The top-left screen pixel of the cell of view column c, view row r.
constexpr int CellX(int c, int zoom) { return GridLeft + c * zoom; }
constexpr int CellY(int r, int zoom) { return GridTop + r * zoom; }

// The view column and row of the cell under a screen pixel, or nothing when the pixel is on
// no cell the grid shows (the frame, the gap beside the grid, below the last row).
struct ViewCell {
  int column, row;
};
constexpr std::optional<ViewCell> CellUnder(int x, int y, int zoom, const ViewSize& view) {
  if (x < GridLeft || y < GridTop) return std::nullopt;
  const int c = (x - GridLeft) / zoom, r = (y - GridTop) / zoom;
  if (c > view.LastViewColumn || r > view.LastViewRow) return std::nullopt;
  return ViewCell{c, r};
}

}  // namespace zorva::layout
