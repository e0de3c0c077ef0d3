// The emulated VGA: a 384x200 byte surface (four unchained planes of 96-byte rows, folded into
// one linear array) and the 256-entry DAC. Every picture, frame and text the editor shows is
// drawn through these few operations; the host only ever reads the visible 320x200 part.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Widen6To8, the DAC component as the window shows it, lives with the palette files.
#include "palette_files/colour_depth.h"

namespace zorva {

inline constexpr int SurfaceWidth = 384;  // 96 bytes per plane row, four planes
inline constexpr int SurfaceHeight = 200;
inline constexpr int VisibleWidth = 320;
inline constexpr int VisibleHeight = 200;

// One DAC entry as the registers hold it: three bytes, of which a VGA uses the low 6 bits.
struct DacEntry {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  bool operator==(const DacEntry&) const = default;
};

using ColourTable = std::array<uint8_t, 768>;  // red, green, blue per entry, entry 0 first

class Vga {
 public:
  // Positions outside the surface are ignored; negative values count as large unsigned ones,
  // so nothing is ever folded into a neighbouring row.
  void PutPixel(int x, int y, uint8_t colour);
  uint8_t GetPixel(int x, int y) const;
  // Callers keep the rectangle on the surface; it is still clipped so a stray call cannot
  // write outside the array.
  void FillBox(int x, int y, int width, int height, uint8_t colour);
  void ClearScreen();
  void SetColour(uint8_t index, uint8_t red, uint8_t green, uint8_t blue);
  void SetAllColours(const ColourTable& table);

  DacEntry Dac(int index) const { return dac_[index]; }
  const std::array<uint8_t, SurfaceWidth * SurfaceHeight>& Surface() const { return surface_; }
  // Bumped on every change of surface or DAC, so a host can skip presenting an unchanged frame.
  uint64_t Generation() const { return generation_; }
  // The generation of the last change to this row of the surface (0: never written), so a
  // host compares only the rows written since it last looked.
  uint64_t RowGeneration(int y) const { return rowGeneration_[static_cast<size_t>(y)]; }

 private:
  std::array<uint8_t, SurfaceWidth * SurfaceHeight> surface_{};
  std::array<DacEntry, 256> dac_{};
  std::array<uint64_t, SurfaceHeight> rowGeneration_{};
  uint64_t generation_ = 0;
};

}  // namespace zorva
