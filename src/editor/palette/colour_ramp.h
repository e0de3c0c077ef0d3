// Eight-colour ramps from the default cube, built into the free rows 216 to 255 while the cube
// is shown: the ramp steps through the cube around the current colour along a weighted
// direction and stops at the cube's faces.
#pragma once

#include <cstdint>

#include "editor/core/editor.h"

namespace zorva {

inline constexpr int RampPatterns = 10;

// Builds the ramp of digit 1..5 (entries 216 + 8 * (digit - 1) onwards) around ForeColour with
// the weight pattern of the given consecutive press (0 for the first press, modulo 10).
// Returns the ramp's last entry.
uint8_t BuildRamp(Editor& e, int digit, int press);

}  // namespace zorva
