// The shaded discs: each press at one place grows a disc round the cursor that paints along
// the colour ramp of ForeColour's group, brightest in the middle (Alt-F9) or darkest in the
// middle (Alt-F10). CircleStep counts the presses; a direction key starts a new series. The
// Shift keys and Caps Lock, read for every pixel, choose how a disc blends into what is there.
#pragma once

#include "editor/core/editor.h"

namespace zorva {

// The distance measure of a disc pixel: ((0.8 dx)^2 + dy^2) / 2 rounded with halves to even.
int DiscDistance(int dx, int dy);

void BrightDisc(Editor& e);  // Alt-F9
void DarkDisc(Editor& e);    // Alt-F10

}  // namespace zorva
