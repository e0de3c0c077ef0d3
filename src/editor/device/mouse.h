// The mouse as a device: reset once, read while the editor waits for a command key, and drawn
// as the editor's own cross. What a click means (a cursor move, a colour pick, a key) is not the
// device's to know: the wait hands each reading to the editor's OnMouse.
#pragma once

#include "editor/core/editor.h"

namespace zorva {

void ResetMouse(Editor& e);
void ReadMouse(Editor& e);
void DrawMouseCross(Editor& e);
void EraseMouseCross(Editor& e);
// Returns once a key is waiting or a pair is queued. With a mouse, each pass reads it, draws the
// cross, hands the reading to OnMouse, waits for the next frame (50 ms once a pair is queued,
// which ends the wait) and erases the cross again. With dropsEnd, a file dropped on the window
// ends it too.
void WaitForInput(Editor& e, bool dropsEnd = false);

}  // namespace zorva
