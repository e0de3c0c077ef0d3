// One step along a colour's ramp, as K and L take it for one pixel and F7 and Shift-F7 for a
// block: the eight colours of a group run from darkest to lightest, and a step never leaves the
// group.
#pragma once

#include <cstdint>

namespace zorva {

enum class Shade : int8_t { Darker = -1, Lighter = 1 };

// The colour one shade darker or lighter; the group's darkest and lightest stay as they are.
constexpr uint8_t ShadeStep(uint8_t colour, Shade towards) {
  const int shade = colour % 8 + static_cast<int>(towards);
  if (shade < 0 || shade > 7) return colour;
  return static_cast<uint8_t>(colour - colour % 8 + shade);
}

}  // namespace zorva
