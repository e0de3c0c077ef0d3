// A picture buffer: always the whole 161x161 square, whatever the picture size, so that pixels
// outside the picture survive resizes and whole-buffer commands stay single copies.
#pragma once

#include <array>
#include <cstdint>

namespace zorva {

inline constexpr int MaxSide = 161;
inline constexpr int LastCell = MaxSide - 1;  // the highest x or y a picture has
inline constexpr int ImageBytes = MaxSide * MaxSide;

struct Picture {
  std::array<uint8_t, ImageBytes> bytes{};

  // Row by row in memory; callers keep 0 <= x, y < MaxSide.
  uint8_t& at(int x, int y) { return bytes[y * MaxSide + x]; }
  uint8_t at(int x, int y) const { return bytes[y * MaxSide + x]; }
  void Fill(uint8_t colour) { bytes.fill(colour); }
  bool operator==(const Picture&) const = default;
};

constexpr bool InBuffer(int x, int y) { return x >= 0 && x < MaxSide && y >= 0 && y < MaxSide; }

}  // namespace zorva
