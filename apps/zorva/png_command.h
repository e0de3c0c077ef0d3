// --to-png and --from-png: the conversions run without a window and without the editor.
#pragma once

#include "run_options.h"

// Converts and says on standard error what went wrong or is worth knowing. Exit code 0 when
// the file was written, 1 when nothing was.
int RunConversion(const RunOptions& options);
