// The mouse: read while the editor waits for a key, drawn as the editor's own cross, and
// turned into cursor moves, colour picks and synthetic key pairs.
#pragma once

#include "editor/core/editor.h"

namespace zorva {

void ResetMouse(Editor& e);
void ReadMouse(Editor& e);
void DrawMouseCross(Editor& e);
void EraseMouseCross(Editor& e);
void WaitForInput(Editor& e);

}  // namespace zorva
