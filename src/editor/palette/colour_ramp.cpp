#include "editor/palette/colour_ramp.h"

#include "editor/palette/palette_model.h"

namespace zorva {

namespace {

struct Weights {
  int red, green, blue;  // twelfths of a cube level per entry
};

// One pattern per consecutive press of the same digit; the eleventh press starts again.
// clang-format off
constexpr Weights Patterns[RampPatterns] = {
    {12, 12, 12}, {12, 12,  6}, { 6, 12, 12}, {12,  6, 12}, {12,  6,  6},
    { 6, 12,  6}, { 6,  6, 12}, {24, 24, 12}, {12, 24, 24}, {24, 12, 24},
};
// clang-format on

constexpr int FirstRampEntry = 216;

uint8_t Level(int weight, int k, int centre) {
  // Division truncates toward zero: weight 6 gives the offsets -2 -1 -1 0 0 0 1 1.
  const int level = Clamp(static_cast<int16_t>(weight * k / 12 + centre), 0, 5);
  return CubeLevel(level);
}

}  // namespace

uint8_t BuildRamp(Editor& e, int digit, int press) {
  // The cube coordinates of the current colour; entries above 215 use the same formulas.
  const int r0 = e.ForeColour % 6, g0 = (e.ForeColour / 6) % 6, b0 = (e.ForeColour / 36) % 6;
  const int base = FirstRampEntry + 8 * (digit - 1);
  const Weights& w = Patterns[press % RampPatterns];
  for (int k = -4; k <= 3; ++k)
    SetPaletteEntry(e, static_cast<uint8_t>(base + k + 4), Level(w.red, k, r0),
                    Level(w.green, k, g0), Level(w.blue, k, b0));
  return static_cast<uint8_t>(base + 7);
}

}  // namespace zorva
