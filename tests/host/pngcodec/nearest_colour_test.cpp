// The codec's colour matching is the desktop's: for random pixels (with alpha on both sides of
// half-way) and palettes with many near ties, the same index for every pixel.
#include "host/pngcodec/nearest_colour.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "editor/palette/cube_palette.h"
#include "host/png/colour_match.h"

namespace zorva {
namespace {

TEST(PngCodecColours, MatchAsTheDesktopMatches) {
  std::mt19937 random(17);
  ColourTable fewLevels{}, anyLevels{};
  for (uint8_t& c : fewLevels) c = static_cast<uint8_t>(random() % 4 * 21);  // many ties
  for (uint8_t& c : anyLevels) c = static_cast<uint8_t>(random() % 64);
  std::vector<uint8_t> rgba(4 * 5000);
  for (uint8_t& c : rgba) c = static_cast<uint8_t>(random());
  for (const ColourTable& palette : {CubePalette(), fewLevels, anyLevels}) {
    for (const bool transparency : {false, true}) {
      SCOPED_TRACE(transparency);
      EXPECT_EQ(pngcodec::NearestColours(rgba, palette, transparency),
                MatchColours(rgba, palette, transparency));
    }
  }
  EXPECT_EQ(pngcodec::OpaqueFrom, OpaqueFrom);
}

}  // namespace
}  // namespace zorva
