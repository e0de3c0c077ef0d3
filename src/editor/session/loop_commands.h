// The commands the editor loop owns: cursor movement, zoom, undo and quit.
#pragma once

#include <cstdint>

#include "editor/core/editor.h"

namespace zorva {

// The eight direction keys, by scan code: Home, Up, PgUp, Left, Right, End, Down, PgDn.
bool DirectionOf(uint8_t scan, int* dx, int* dy);

void MoveCursor(Editor& e);  // one cell in the direction of KeyScan
void SetZoom(Editor& e);     // Alt-1..Alt-9
void Undo(Editor& e);        // F2: exchange picture and snapshot
void AskQuit(Editor& e);     // Esc

}  // namespace zorva
