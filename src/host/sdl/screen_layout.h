// Where the 320x200 screen sits in the window: the largest whole multiple of 320x240 (the 4:3
// shape of a VGA monitor) or of 320x200 (square pixels) that fits, centred, with black borders.
// The same arithmetic maps a window pixel back to the screen pixel drawn there, so a click
// picks exactly what is shown under the pointer.
#pragma once

namespace zorva::sdl {

struct ScreenLayout {
  int scale = 1;     // window pixels per screen column
  int x = 0, y = 0;  // top-left of the picture in the window
  int width = 320, height = 240;
};

struct ScreenPixel {
  int x = 0, y = 0;
};

ScreenLayout LayoutScreen(int windowWidth, int windowHeight, bool squarePixels);

// The screen row shown on a row of the picture (0 <= outputRow < layoutHeight): the row under
// the row's centre, so the uneven 6:5 stretch of 4:3 spreads the doubled rows evenly.
constexpr int ScreenRowAt(int outputRow, int layoutHeight) {
  return (2 * outputRow + 1) * 200 / (2 * layoutHeight);
}

// The first row of the picture that shows this screen row or a later one: screen row r is
// shown on picture rows FirstPictureRow(r) .. FirstPictureRow(r + 1) - 1.
constexpr int FirstPictureRow(int screenRow, int layoutHeight) {
  const int n = layoutHeight * screenRow - 100;
  return n <= 0 ? 0 : (n + 199) / 200;
}

// A run of screen rows [begin, end) to bring up to date, and in them the screen columns
// [left, right) that changed: a cursor step changes a few cells and a few characters, not
// whole rows.
struct RowBand {
  int begin = 0, end = 200;
  int left = 0, right = 320;
};

// The screen pixel under a window pixel; positions in the borders count as the nearest edge,
// as a mouse driver keeps its pointer inside the screen.
ScreenPixel WindowToScreen(const ScreenLayout& layout, int windowX, int windowY);

}  // namespace zorva::sdl
