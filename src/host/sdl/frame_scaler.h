// Turns the visible 320x200 of the emulated screen into window pixels: each byte through the
// DAC (6-bit components widened to 8), each column repeated scale times, each row of the
// picture showing the screen row ScreenRowAt picks. Scaling here rather than in the renderer
// keeps what is drawn and what a click maps to the same arithmetic.
#pragma once

#include <array>
#include <cstdint>

#include "editor/device/vga.h"
#include "host/sdl/screen_layout.h"

namespace zorva::sdl {

// The DAC as 32-bit ARGB (alpha opaque).
std::array<uint32_t, 256> ArgbPalette(const Vga& vga);

// Fills layout.width x layout.height ARGB pixels; pitch is in bytes.
void ScaleScreen(const Vga& vga, const ScreenLayout& layout, void* pixels, int pitch);

}  // namespace zorva::sdl
