// libpng reports errors through a callback that must not return; ours records the message and
// jumps back to the setjmp of the function that drives libpng.
#pragma once

#include <png.h>

namespace zorva::png_detail {

struct PngFailure {
  char message[200] = "";
};

// Pass a PngFailure as the error pointer when creating the libpng struct.
[[noreturn]] void RecordErrorAndJump(png_structp png, png_const_charp message);
// Warnings (unknown chunks and the like) do not stop anything, and stderr is not ours to fill.
void IgnoreWarning(png_structp png, png_const_charp message);

}  // namespace zorva::png_detail
