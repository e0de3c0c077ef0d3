#include "editor/commands/remaps.h"

#include <array>
#include <cstdint>

#include "editor/core/undo.h"
#include "editor/screen/redraw.h"

namespace zorva {

namespace {

bool SameColour(const Editor& e, int a, int b) {
  return e.Palette[3 * a] == e.Palette[3 * b] && e.Palette[3 * a + 1] == e.Palette[3 * b + 1] &&
         e.Palette[3 * a + 2] == e.Palette[3 * b + 2];
}

// For every pixel, k runs from first to last and the last equal colour wins, comparing with
// the pixel's colour as read before the loop; that depends on the index only, so it is worked
// out once per index.
void Remap(Editor& e, int first, int last, bool keepZero) {
  if (!e.DefaultPaletteShown) return;  // not even a snapshot
  std::array<uint8_t, 256> to;
  for (int c = 0; c < 256; ++c) {
    to[c] = static_cast<uint8_t>(c);
    if (keepZero && c == 0) continue;
    for (int k = first; k <= last; ++k)
      if (SameColour(e, k, c)) to[c] = static_cast<uint8_t>(k);
  }
  SaveUndo(e);
  for (uint8_t& p : e.Image.bytes) p = to[p];
  RedrawScreen(e);
}

}  // namespace

void RemapToCube(Editor& e) { Remap(e, 0, 215, false); }

void RemapToRamps(Editor& e) { Remap(e, 216, 255, true); }

}  // namespace zorva
