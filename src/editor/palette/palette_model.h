// The palette model: the editor's copy of the colour table, the built-in 6x6x6 cube that W
// switches in and out, the interface colours that follow that switch, and the row marks.
// Every change of a Palette entry goes to the DAC at once, so the screen always shows Palette.
#pragma once

#include <cstdint>

#include "editor/core/editor.h"
#include "editor/palette/cube_palette.h"

namespace zorva {

int16_t Clamp(int16_t value, int16_t low, int16_t high);
int16_t CubeIndex(int16_t red, int16_t green, int16_t blue);

bool AnyColourMarked(const Editor& e);
void SetPaletteEntry(Editor& e, uint8_t index, uint8_t red, uint8_t green, uint8_t blue);
void ApplyPaletteEntry(Editor& e, uint8_t index);
void ShowDefaultPalette(Editor& e);
void RestorePalette(Editor& e);

// W: the cube, or the picture's palette back when the cube is shown.
void ToggleDefaultPalette(Editor& e);
// Alt-P: mark exactly the colour groups the picture uses.
void MarkUsedColourGroups(Editor& e);

}  // namespace zorva
