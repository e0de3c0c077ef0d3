/*
 * Shifts the entries between the two places, then writes the moved colour into the target.
 */
#include "editor/palette/palette_drag.h"

#include <algorithm>

namespace zorva {

void MovePaletteEntry(Editor& e, uint8_t from, uint8_t to, const PaletteEntry& colour) {
  uint8_t* p = e.Palette.data();
  // The ranges overlap, so the direction matters: 2 to 5 copies 3..5 onto 2..4, lowest first.
  if (to > from)
    std::copy(p + 3 * (from + 1), p + 3 * (to + 1), p + 3 * from);
  else if (to < from)
    std::copy_backward(p + 3 * to, p + 3 * from, p + 3 * (from + 1));
  std::copy(colour.begin(), colour.end(), p + 3 * to);
  e.vga.SetAllColours(e.Palette);
}

}  // namespace zorva
