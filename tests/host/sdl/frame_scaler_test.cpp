/*
 * Checks the two steps from the VGA screen to window pixels: ArgbPalette turns the 256 DAC entries
 * into 32-bit colours, and ScaleScreen writes the picture at its scaled size. The scaled pixels
 * are compared with WindowToScreen, the mapping clicks use, so drawing and clicking can't drift
 * apart.
 */
#include "host/sdl/frame_scaler.h"

#include <gtest/gtest.h>

#include <vector>

namespace zorva::sdl {
namespace {

uint32_t Argb(uint8_t r6, uint8_t g6, uint8_t b6) {
  // The top two bits are repeated at the bottom so that 63 becomes 255 and not 252; 32 becomes
  // 130.
  auto widen = [](uint8_t v) { return uint32_t((v << 2) | (v >> 4)); };
  return 0xFF000000u | widen(r6) << 16 | widen(g6) << 8 | widen(b6);
}

TEST(ArgbPaletteTest, EverySixBitValueWidenedInEachComponent) {
  Vga vga;
  for (int v = 0; v < 64; ++v) {
    vga.SetColour(v, v, 0, 0);
    vga.SetColour(64 + v, 0, v, 0);
    vga.SetColour(128 + v, 0, 0, v);
    vga.SetColour(192 + v, v | 0xC0, 63 - v, v);  // the DAC ignores the top two bits
  }
  const std::array<uint32_t, 256> argb = ArgbPalette(vga);
  for (int v = 0; v < 64; ++v) {
    SCOPED_TRACE(v);
    EXPECT_EQ(argb[v], Argb(v, 0, 0));
    EXPECT_EQ(argb[64 + v], Argb(0, v, 0));
    EXPECT_EQ(argb[128 + v], Argb(0, 0, v));
    EXPECT_EQ(argb[192 + v], Argb(v, 63 - v, v));
  }
}

// The scaled frame shows, at every window pixel, the screen pixel a click there selects; the
// hidden columns 320..383 of the surface never show.
TEST(ScaleScreenTest, EachPixelShowsTheScreenPixelAClickThereSelects) {
  Vga vga;
  // Red holds the low six bits of the index and green the upper six, so no two indexes share a
  // colour and a wrong index can't pass.
  for (int i = 0; i < 256; ++i) vga.SetColour(i, i & 63, (i >> 2) & 63, (i * 7) & 63);
  for (int y = 0; y < SurfaceHeight; ++y) {
    for (int x = 0; x < SurfaceWidth; ++x) {
      vga.PutPixel(x, y, x < VisibleWidth ? static_cast<uint8_t>(x * 3 + y * 7) : 255);
    }
  }
  vga.SetColour(255, 63, 63, 63);
  const std::array<uint32_t, 256> argb = ArgbPalette(vga);
  for (bool square : {false, true}) {
    for (int scale : {1, 2, 3}) {
      SCOPED_TRACE(testing::Message() << "scale " << scale << (square ? " square" : " 4:3"));
      // The window is exactly the picture's size: at scale 2, 640x480 in 4:3 and 640x400 when
      // square.
      const ScreenLayout layout = LayoutScreen(320 * scale, (square ? 200 : 240) * scale, square);
      const int pitch = layout.width * 4 + 12;  // a texture row may be padded
      std::vector<uint8_t> pixels(static_cast<size_t>(pitch) * layout.height, 0);
      ScaleScreen(vga, layout, pixels.data(), pitch);
      int wrong = 0;
      for (int j = 0; j < layout.height; ++j) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(&pixels[static_cast<size_t>(j) * pitch]);
        for (int i = 0; i < layout.width; ++i) {
          // WindowToScreen takes window positions, while the pixels start at the picture's corner,
          // so the layout's offset is added.
          const ScreenPixel p = WindowToScreen(layout, layout.x + i, layout.y + j);
          if (row[i] != argb[vga.GetPixel(p.x, p.y)]) ++wrong;
        }
      }
      EXPECT_EQ(wrong, 0);
    }
  }
}

}  // namespace
}  // namespace zorva::sdl
