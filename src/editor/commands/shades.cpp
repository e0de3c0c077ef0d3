/*
 * Steps block pixels along their ramps through ShadeStep, or recolours one group across the whole
 * buffer.
 */
#include "editor/commands/shades.h"

#include "editor/commands/shade_step.h"
#include "editor/core/undo.h"

namespace zorva {

void LighterBlock(Editor& e) {
  ChangeBlock(e, [](int, int, uint8_t& p) { p = ShadeStep(p, Shade::Lighter); });
}

void DarkerBlock(Editor& e) {
  ChangeBlock(e, [](int, int, uint8_t& p) { p = ShadeStep(p, Shade::Darker); });
}

void MoveColourGroup(Editor& e) {
  SaveUndo(e);
  // Clearing the low three bits leaves the group's darkest colour: 45 gives 40.
  const uint8_t target = e.ForeColour & ~7;
  // Read before the loop, which also rewrites this pixel.
  const uint8_t source = e.Image.at(e.CursorX, e.CursorY) & ~7;
  for (uint8_t& p : e.Image.bytes)
    if ((p & ~7) == source) p = static_cast<uint8_t>(target + p % 8);
}

}  // namespace zorva
