/*
 * Keeps Palette and the display's colours in step: SetPaletteEntry writes one entry to both, and
 * RestorePalette sends the whole table. ToggleDefaultPalette chooses by DefaultPaletteShown, which
 * also guards SavedPalette. RestorePalette copies SavedPalette back unchecked, so
 * ShowDefaultPalette has to run first to fill it.
 */
#include "editor/palette/palette_model.h"

#include <algorithm>

namespace zorva {

int16_t Clamp(int16_t value, int16_t low, int16_t high) {
  if (value < low) value = low;
  if (value > high) value = high;
  return value;
}

int16_t CubeIndex(int16_t red, int16_t green, int16_t blue) {
  // Red varies fastest: (3, 3, 3) gives 3 + 18 + 108 = 129, and (5, 5, 5) gives 215, the highest
  // index.
  return static_cast<int16_t>(Clamp(red, 0, 5) + 6 * Clamp(green, 0, 5) + 36 * Clamp(blue, 0, 5));
}

bool AnyColourMarked(const Editor& e) {
  return std::any_of(e.ColourMarks.begin(), e.ColourMarks.end(), [](uint8_t m) { return m != 0; });
}

void SetPaletteEntry(Editor& e, uint8_t index, uint8_t red, uint8_t green, uint8_t blue) {
  e.Palette[3 * index] = red;
  e.Palette[3 * index + 1] = green;
  e.Palette[3 * index + 2] = blue;
  e.vga.SetColour(index, red, green, blue);
}

void ApplyPaletteEntry(Editor& e, uint8_t index) {
  e.vga.SetColour(index, e.Palette[3 * index], e.Palette[3 * index + 1], e.Palette[3 * index + 2]);
}

void ShowDefaultPalette(Editor& e) {
  // A second call must not replace the saved user palette with the cube.
  if (!e.DefaultPaletteShown) e.SavedPalette = e.Palette;
  static constexpr ColourTable Cube = CubePalette();
  for (int i = 0; i < 256; ++i)
    SetPaletteEntry(e, static_cast<uint8_t>(i), Cube[3 * i], Cube[3 * i + 1], Cube[3 * i + 2]);
  e.FrameColour = static_cast<uint8_t>(CubeIndex(3, 3, 3));
  e.TextColour = static_cast<uint8_t>(CubeIndex(5, 5, 5));
  e.DefaultPaletteShown = true;
}

void RestorePalette(Editor& e) {
  e.DefaultPaletteShown = false;
  // Replaces the whole table, including entries edited while the cube was shown.
  e.Palette = e.SavedPalette;
  e.vga.SetAllColours(e.Palette);
  e.FrameColour = 7;
  e.TextColour = 15;
}

void ToggleDefaultPalette(Editor& e) {
  if (e.DefaultPaletteShown)
    RestorePalette(e);
  else
    ShowDefaultPalette(e);
}

void MarkUsedColourGroups(Editor& e) {
  e.ColourMarks.fill(0);
  // Eight neighbouring colours share a mark: colour 129 sets mark 16.
  for (int y = 0; y < e.ImageHeight; ++y)
    for (int x = 0; x < e.ImageWidth; ++x) e.ColourMarks[e.Image.at(x, y) / 8] = 1;
}

}  // namespace zorva
