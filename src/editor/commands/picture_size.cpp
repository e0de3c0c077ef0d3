#include "editor/commands/picture_size.h"

#include "editor/screen/prompts.h"

namespace zorva {

namespace {
// The prompts stop at 160; only a loaded picture file brings the full 161.
constexpr int16_t LargestAsked = MaxSide - 1;
}  // namespace

// A cursor left outside the new size is brought back by FollowCursor in the redraw.
void AskPictureWidth(Editor& e) {
  AskNumber(e, "NEW HORIZONTAL SIZE: ", e.ImageWidth, 1, LargestAsked);
}

void AskPictureHeight(Editor& e) {
  AskNumber(e, "NEW VERTICAL SIZE: ", e.ImageHeight, 1, LargestAsked);
}

}  // namespace zorva
