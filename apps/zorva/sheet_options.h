// The options of the sprite-sheet conversions on the command line: --to-sheet and --from-sheet
// with --columns, --cell and --frames.
#pragma once

#include <string>

#include "run_options.h"

// The option as typed: "--to-png", "--from-sheet".
const char* ConversionOptionName(Conversion c);

// Takes the value of --columns, --cell or --frames; false and why when it is not one.
bool ParseSheetOption(const std::string& option, const std::string& value, RunOptions* o,
                      std::string* error);

// Whether the sheet options go with the conversion asked for, and a sheet conversion has
// what it needs. Other conversions' own rules are checked elsewhere.
bool CheckSheetOptions(const RunOptions* o, std::string* error);
