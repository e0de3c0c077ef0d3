/*
 * Drawing writes colour bytes to the surface and colour changes write the DAC, both advancing one
 * shared counter. Pixel writes also stamp their row with it, while a DAC change stamps no row, so
 * a host must watch Generation() to notice it.
 */
#include "editor/core/vga.h"

#include <algorithm>

namespace zorva {

namespace {
bool OnSurface(int x, int y) {
  return static_cast<unsigned>(x) < SurfaceWidth && static_cast<unsigned>(y) < SurfaceHeight;
}
}  // namespace

void Vga::PutPixel(int x, int y, uint8_t colour) {
  // The hardware compares 16-bit unsigned coordinates; fold to 16 bits first.
  x = static_cast<uint16_t>(x);
  y = static_cast<uint16_t>(y);
  if (!OnSurface(x, y)) return;
  surface_[y * SurfaceWidth + x] = colour;
  rowGeneration_[static_cast<size_t>(y)] = ++generation_;
}

uint8_t Vga::GetPixel(int x, int y) const {
  x = static_cast<uint16_t>(x);
  y = static_cast<uint16_t>(y);
  if (!OnSurface(x, y)) return 0;
  return surface_[y * SurfaceWidth + x];
}

void Vga::FillBox(int x, int y, int width, int height, uint8_t colour) {
  if (width <= 0 || height <= 0) return;
  // Clips to the surface: x -3 with width 5 fills columns 0 and 1.
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + width, SurfaceWidth), y1 = std::min(y + height, SurfaceHeight);
  // One step covers the whole box, so its rows share a stamp.
  ++generation_;
  for (int row = y0; row < y1; ++row) {
    if (x0 < x1) {
      std::fill(&surface_[row * SurfaceWidth + x0], &surface_[row * SurfaceWidth + x1], colour);
      rowGeneration_[static_cast<size_t>(row)] = generation_;
    }
  }
}

void Vga::ClearScreen() {
  surface_.fill(0);
  rowGeneration_.fill(++generation_);
}

void Vga::SetColour(uint8_t index, uint8_t red, uint8_t green, uint8_t blue) {
  dac_[index] = {red, green, blue};
  ++generation_;
}

void Vga::SetAllColours(const ColourTable& table) {
  for (int i = 0; i < 256; ++i) dac_[i] = {table[3 * i], table[3 * i + 1], table[3 * i + 2]};
  ++generation_;
}

}  // namespace zorva
