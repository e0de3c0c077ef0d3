#include "editor/commands/picture_size.h"

#include "editor/screen/prompts.h"

namespace zorva {

namespace {
// The prompts stop at 160; only a loaded picture file brings the full 161.
constexpr int16_t LargestAsked = MaxSide - 1;
}  // namespace

// A cursor left outside the new size goes to column or row 0 and the view back to its start
// here, before the redraw: left to FollowCursor, the view would scroll by the grid of the old
// size and leave the cursor off the screen.
void AskPictureWidth(Editor& e) {
  AskNumber(e, "NEW HORIZONTAL SIZE: ", e.ImageWidth, 1, LargestAsked);
  if (e.CursorX >= e.ImageWidth) e.CursorX = e.ViewX = 0;
}

void AskPictureHeight(Editor& e) {
  AskNumber(e, "NEW VERTICAL SIZE: ", e.ImageHeight, 1, LargestAsked);
  if (e.CursorY >= e.ImageHeight) e.CursorY = e.ViewY = 0;
}

}  // namespace zorva
