// The keys that load and save palette files, with their prompts and error messages.
#pragma once

#include "editor/core/editor.h"

namespace zorva {

void LoadPaletteFile(Editor& e);  // Shift-F9
void SavePaletteFile(Editor& e);  // Shift-F10

}  // namespace zorva
