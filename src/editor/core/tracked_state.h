// What the undo history tracks of the editor, as one block of bytes: the whole picture buffer
// (whole-buffer commands change the part beyond the picture too), the picture's size, and the
// palette model (the palette, the one W keeps aside, which of them is shown and the frame and
// text colours that go with it). Not in it: the cursor, the view, the drawing colours, the
// block, the colour marks, the spare picture and the F2 snapshot (also the clipboard), which
// stepping through the history leaves as they are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "editor/core/editor.h"

namespace zorva {

// image, palette, saved palette, width and height (16 bits each, low byte first), whether
// the default palette is shown, frame colour, text colour
inline constexpr size_t TrackedBytes = ImageBytes + 768 + 768 + 2 + 2 + 1 + 1 + 1;

std::vector<uint8_t> CaptureTracked(const Editor& e);
// Puts a captured state back, the display's colours with it.
void PutTracked(Editor& e, std::span<const uint8_t> state);
// A state the editor can be in: a size of 1..161 each way, the shown flag 0 or 1.
bool ValidTracked(std::span<const uint8_t> state);

}  // namespace zorva
