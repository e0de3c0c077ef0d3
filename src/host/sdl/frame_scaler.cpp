#include "host/sdl/frame_scaler.h"

#include <cstring>

namespace zorva::sdl {

std::array<uint32_t, 256> ArgbPalette(const Vga& vga) {
  std::array<uint32_t, 256> argb;
  for (int i = 0; i < 256; ++i) {
    const DacEntry d = vga.Dac(i);
    argb[i] = 0xFF000000u | uint32_t{Widen6To8(d.red)} << 16 | uint32_t{Widen6To8(d.green)} << 8 |
              Widen6To8(d.blue);
  }
  return argb;
}

void ScaleScreen(const Vga& vga, const ScreenLayout& layout, void* pixels, int pitch) {
  const std::array<uint32_t, 256> palette = ArgbPalette(vga);
  const uint8_t* surface = vga.Surface().data();
  auto* base = static_cast<uint8_t*>(pixels);
  int lastRow = -1;
  for (int j = 0; j < layout.height; ++j) {
    auto* out = reinterpret_cast<uint32_t*>(base + static_cast<size_t>(j) * pitch);
    const int row = ScreenRowAt(j, layout.height);
    if (row == lastRow) {
      std::memcpy(out, base + static_cast<size_t>(j - 1) * pitch, layout.width * sizeof(uint32_t));
      continue;
    }
    lastRow = row;
    const uint8_t* in = surface + row * SurfaceWidth;
    for (int x = 0; x < VisibleWidth; ++x) {
      const uint32_t colour = palette[in[x]];
      for (int k = 0; k < layout.scale; ++k) *out++ = colour;
    }
  }
}

}  // namespace zorva::sdl
