// --to-sheet and --from-sheet: the sprite-sheet conversions, run without a window and without
// the editor, as the PNG conversions are.
#pragma once

#include "run_options.h"

// Converts and says on standard error what went wrong or is worth knowing. Exit code 0 when
// every file was written, 1 when nothing was.
int RunSheetConversion(const RunOptions& options);
