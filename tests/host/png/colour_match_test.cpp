#include "host/pngcodec/colour_match.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "editor/palette/cube_palette.h"

namespace zorva {
namespace {

using ::testing::ElementsAre;

// A palette with black at 0 and again at 5, a dark red at 1, a mid grey at 2 and full white
// at 3; the rest is a colour far from everything tested (63, 0, 63).
ColourTable SmallPalette() {
  ColourTable p{};
  for (int i = 0; i < 256; ++i) {
    p[3 * i] = 63;
    p[3 * i + 1] = 0;
    p[3 * i + 2] = 63;
  }
  const auto set = [&](int i, uint8_t r, uint8_t g, uint8_t b) {
    p[3 * i] = r;
    p[3 * i + 1] = g;
    p[3 * i + 2] = b;
  };
  set(0, 0, 0, 0);
  set(1, 20, 0, 0);
  set(2, 32, 32, 32);
  set(3, 63, 63, 63);
  set(5, 0, 0, 0);
  return p;
}

TEST(MatchColours, TakesTheEntryThatLooksNearestInTheWindow) {
  const std::vector<uint8_t> rgba = {
      0,   0,   0,   255,  // black: entry 0, the lower of the two blacks
      90,  10,  0,   255,  // near the dark red (20 shows as 81)
      128, 130, 125, 255,  // the grey (32 shows as 130)
      250, 255, 251, 255,  // white
  };
  EXPECT_THAT(MatchColours(rgba, SmallPalette(), false), ElementsAre(0, 1, 2, 3));
}

// With transparency, colour 0 means see-through: pixels less than half opaque take it, and
// nothing visible does, so opaque black takes the other black.
TEST(MatchColours, KeepsColourZeroForTransparentPixels) {
  const std::vector<uint8_t> rgba = {
      250, 250, 250, 0,    // fully transparent, whatever its colour
      250, 250, 250, 127,  // less than half opaque
      250, 250, 250, 128,  // half opaque counts as drawn, in its own colour
      0,   0,   0,   255,  // opaque black
  };
  EXPECT_THAT(MatchColours(rgba, SmallPalette(), true), ElementsAre(0, 0, 3, 5));
}

// On the cube, each of its 216 colours widened is found as itself.
TEST(MatchColours, FindsEveryCubeColourAsItself) {
  const ColourTable cube = CubePalette();
  std::vector<uint8_t> rgba;
  for (int i = 0; i < 216; ++i)
    rgba.insert(rgba.end(), {Widen6To8(cube[3 * i]), Widen6To8(cube[3 * i + 1]),
                             Widen6To8(cube[3 * i + 2]), 255});
  const std::vector<uint8_t> indices = MatchColours(rgba, cube, false);
  for (int i = 0; i < 216; ++i) EXPECT_EQ(indices[i], i);
}

}  // namespace
}  // namespace zorva
