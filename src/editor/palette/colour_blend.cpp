/*
 * Steps each component from the lower entry's value to the upper's by repeated addition, rounding
 * only what goes into the palette.
 */
#include "editor/palette/colour_blend.h"

#include "editor/core/stored_real.h"
#include "editor/palette/palette_model.h"

namespace zorva {

bool BlendColours(Editor& e) {
  const int from = e.BackColour, to = e.ForeColour;
  const int n = to - from;
  // Also keeps the division by n below from dividing by zero.
  if (n <= 0) return false;
  StoredReal step[3], value[3];
  for (int c = 0; c < 3; ++c) {
    const Extended low = e.Palette[3 * from + c], high = e.Palette[3 * to + c];
    // From 10 to 20 over four steps adds 2.5: 10, 12.5, 15, 17.5, 20 are written as 10, 12, 15,
    // 18, 20.
    step[c] = StoredReal((high - low) / n);
    value[c] = StoredReal(low);
  }
  for (int entry = from; entry <= to; ++entry) {
    for (int c = 0; c < 3; ++c) {
      // The values stay between the two end components, so they fit the byte.
      e.Palette[3 * entry + c] = static_cast<uint8_t>(RoundHalfEven(value[c].value()));
      value[c] = StoredReal(value[c].value() + step[c].value());
    }
    ApplyPaletteEntry(e, static_cast<uint8_t>(entry));
  }
  return true;
}

}  // namespace zorva
