#include "editor/commands/pixels.h"

#include "editor/commands/shade_step.h"

namespace zorva {

namespace {
uint8_t& UnderCursor(Editor& e) { return e.Image.at(e.CursorX, e.CursorY); }
}  // namespace

void PutDot(Editor& e) { UnderCursor(e) = e.ForeColour; }

void RemoveDot(Editor& e) { UnderCursor(e) = e.BackColour; }

void PickBackground(Editor& e) { e.BackColour = UnderCursor(e); }

void ShadeDown(Editor& e) { UnderCursor(e) = ShadeStep(UnderCursor(e), Shade::Darker); }

void ShadeUp(Editor& e) { UnderCursor(e) = ShadeStep(UnderCursor(e), Shade::Lighter); }

// Both lines cover the whole buffer, also beyond the picture, so they show if it grows.
void RowLine(Editor& e) {
  for (int x = 0; x < MaxSide; ++x) e.Image.at(x, e.CursorY) = e.ForeColour;
}

void ColumnLine(Editor& e) {
  for (int y = 0; y < MaxSide; ++y) e.Image.at(e.CursorX, y) = e.ForeColour;
}

}  // namespace zorva
