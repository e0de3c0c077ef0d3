/*
 * Converts palette-indexed screen bytes to 32-bit pixels in two steps: the DAC becomes a 256-entry
 * colour table, then picture rows are filled through it. ScaleScreen does both for the whole
 * picture; ScaleRows takes a ready table and can fill just a part.
 */
#include "host/sdl/frame_scaler.h"

#include <cstddef>
#include <cstring>

namespace zorva::sdl {

Palette32 ArgbPalette(const Vga& vga) {
  Palette32 argb;
  for (int i = 0; i < 256; ++i) {
    const DacEntry d = vga.Dac(i);
    argb[i] = 0xFF000000u | uint32_t{Widen6To8(d.red)} << 16 | uint32_t{Widen6To8(d.green)} << 8 |
              Widen6To8(d.blue);
  }
  return argb;
}

void ScaleRows(const Vga& vga, const Palette32& palette, const ScreenLayout& layout, int firstRow,
               int endRow, void* picture, int pitch, int left, int right) {
  const uint8_t* surface = vga.Surface().data();
  auto* base =
      static_cast<uint8_t*>(picture) + static_cast<std::ptrdiff_t>(left) * layout.scale * 4;
  const auto bytes = static_cast<size_t>(right - left) * layout.scale * sizeof(uint32_t);
  // Matches no screen row, so a call converts its first picture row rather than copying one it did
  // not write. At height 240, picture rows 2 and 3 both show screen row 2, so a call covering both
  // copies row 3.
  int lastRow = -1;
  for (int j = firstRow; j < endRow; ++j) {
    auto* out = reinterpret_cast<uint32_t*>(base + static_cast<std::ptrdiff_t>(j) * pitch);
    const int row = ScreenRowAt(j, layout.height);
    if (row == lastRow) {
      // A screen row shown on several picture rows is converted once and copied.
      std::memcpy(out, base + static_cast<std::ptrdiff_t>(j - 1) * pitch, bytes);
      continue;
    }
    lastRow = row;
    const uint8_t* in = surface + row * SurfaceWidth;
    for (int x = left; x < right; ++x) {
      const uint32_t colour = palette[in[x]];
      for (int k = 0; k < layout.scale; ++k) *out++ = colour;
    }
  }
}

void ScaleScreen(const Vga& vga, const ScreenLayout& layout, void* pixels, int pitch) {
  ScaleRows(vga, ArgbPalette(vga), layout, 0, layout.height, pixels, pitch);
}

}  // namespace zorva::sdl
