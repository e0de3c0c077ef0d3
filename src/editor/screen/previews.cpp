#include "editor/screen/previews.h"

#include "editor/core/vga.h"
#include "editor/device/keyboard.h"
#include "editor/screen/redraw.h"

namespace zorva {

namespace {

void DrawPictureAt(Vga& vga, const Document& picture, int left, int top) {
  for (int y = 0; y < picture.ImageHeight; ++y)
    for (int x = 0; x < picture.ImageWidth; ++x)
      vga.PutPixel(left + x, top + y, picture.Image.at(x, y));
}

void EndPreview(Editor& e) {
  GetCommandKey(e, false);
  RedrawScreen(e);
}

}  // namespace

void PreviewCentred(Editor& e) {
  e.vga.ClearScreen();
  // Up to 161x161, the picture stays within x 80..240 and y 20..180.
  DrawPictureAt(e.vga, e, VisibleWidth / 2 - e.ImageWidth / 2,
                VisibleHeight / 2 - e.ImageHeight / 2);
  EndPreview(e);
}

void PreviewTiled(Editor& e) {
  e.vga.ClearScreen();
  // The last column and row of tiles run past the visible screen: x 320..383 lands in the
  // hidden columns of display memory, and what lies beyond the surface is dropped, never
  // folded onto the next row.
  for (int ty = 0; ty < VisibleHeight; ty += e.ImageHeight)
    for (int tx = 0; tx < VisibleWidth; tx += e.ImageWidth) DrawPictureAt(e.vga, e, tx, ty);
  EndPreview(e);
}

}  // namespace zorva
