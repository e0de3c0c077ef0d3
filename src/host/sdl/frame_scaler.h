// Turns the visible 320x200 of the emulated screen into window pixels: each byte through the
// DAC (6-bit components widened to 8), each column repeated scale times, each row of the
// picture showing the screen row ScreenRowAt picks. Scaling here rather than in a renderer
// keeps what is drawn and what a click maps to the same arithmetic, and lets the host redraw
// only the rows that changed.
#pragma once

#include <array>
#include <cstdint>

#include "editor/core/vga.h"
#include "host/sdl/screen_layout.h"

namespace zorva::sdl {

using Palette32 = std::array<uint32_t, 256>;

// The DAC as 32-bit ARGB (alpha opaque).
Palette32 ArgbPalette(const Vga& vga);

// Picture rows [firstRow, endRow) of 32-bit pixels, coloured through palette (already in the
// destination's pixel format): the part of each that shows screen columns [left, right), the
// whole row unless told. picture is the picture's top-left pixel; pitch is in bytes.
void ScaleRows(const Vga& vga, const Palette32& palette, const ScreenLayout& layout, int firstRow,
               int endRow, void* picture, int pitch, int left = 0, int right = VisibleWidth);

// The whole picture in ARGB.
void ScaleScreen(const Vga& vga, const ScreenLayout& layout, void* pixels, int pitch);

}  // namespace zorva::sdl
