// --convert-palette: a palette file in another format, without a window and without the editor.
#pragma once

#include "run_options.h"

// Converts and says on standard error what went wrong. Exit code 0 when the file was written,
// 1 when nothing was.
int RunPaletteConversion(const RunOptions& options);
