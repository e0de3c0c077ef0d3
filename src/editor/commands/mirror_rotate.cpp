#include "editor/commands/mirror_rotate.h"

#include <utility>

#include "editor/core/undo.h"
#include "editor/screen/redraw.h"

namespace zorva {

// Every pair at mirrored places is exchanged, so the two middle columns of an even-width
// block change places too, and a block one pixel wide stays as it is.
void MirrorLeftRight(Editor& e) {
  NormaliseBlock(e);
  const BlockRect& b = e.Block;
  for (int y = b.Top; y <= b.Bottom; ++y)
    for (int i = 0; b.Left + i < b.Right - i; ++i)
      std::swap(e.Image.at(b.Left + i, y), e.Image.at(b.Right - i, y));
}

void MirrorTopBottom(Editor& e) {
  NormaliseBlock(e);
  const BlockRect& b = e.Block;
  for (int i = 0; b.Top + i < b.Bottom - i; ++i)
    for (int x = b.Left; x <= b.Right; ++x)
      std::swap(e.Image.at(x, b.Top + i), e.Image.at(x, b.Bottom - i));
}

// Clockwise as seen on the screen: the left column becomes the top row, read from the bottom
// up. Only the n x n picture turns; the rest of the buffer stays where it is.
void RotatePicture(Editor& e) {
  if (e.ImageWidth != e.ImageHeight) return;
  const int n = e.ImageWidth;
  SaveUndo(e);
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y) e.Image.at(x, y) = e.UndoImage.at(y, n - 1 - x);
  RedrawScreen(e);
}

}  // namespace zorva
