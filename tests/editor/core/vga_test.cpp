/*
 * Checks the Vga surface and its colour table, mostly by comparing whole surfaces, so a pixel too
 * many fails as well as one too few. FillBox is measured against the same rectangle drawn with
 * PutPixel. Each test makes its own Vga, so no drawing carries over.
 */
#include "editor/core/vga.h"

#include <gtest/gtest.h>

#include <string>

#include "support/screen_match.h"

namespace zorva {
namespace {

using testing::SameScreen;

struct FillCase {
  int x, width;
  friend void PrintTo(const FillCase& c, std::ostream* os) {
    *os << "x " << c.x << ", width " << c.width;
  }
};

// Every start position within a 4-pixel group and every span shape: one partial group, one
// whole group, partial + middle + whole right group, partial + whole.
class FillBoxCoverage : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillBoxCoverage, CoversExactlyTheRectangle) {
  const FillCase c = GetParam();
  Vga vga, rectangle;
  vga.FillBox(c.x, 10, c.width, 3, 9);
  // For x 2 and width 13 this draws columns 2 to 14: part of a group, the whole groups 4 to 7 and
  // 8 to 11, then part of the group from 12. Width 0 draws nothing, so FillBox must leave the
  // surface blank.
  for (int y = 10; y < 13; ++y)
    for (int x = c.x; x < c.x + c.width; ++x) rectangle.PutPixel(x, y, 9);
  EXPECT_TRUE(SameScreen(vga, rectangle));
}

INSTANTIATE_TEST_SUITE_P(Spans, FillBoxCoverage,
                         ::testing::Values(FillCase{5, 2}, FillCase{4, 4}, FillCase{3, 9},
                                           FillCase{1, 8}, FillCase{0, 1}, FillCase{2, 13},
                                           FillCase{7, 0}),
                         [](const auto& test) {
                           // Appending to a string, not "X" + a temporary: GCC 12 at -O3
                           // warns about that one (-Wrestrict) where nothing is wrong.
                           std::string name = "X";
                           // GoogleTest needs unique names of letters, digits and underscores;
                           // FillCase{5, 2} becomes X5Width2.
                           name += std::to_string(test.param.x);
                           name += "Width";
                           name += std::to_string(test.param.width);
                           return name;
                         });

TEST(Vga, EmptyBoxDrawsNothing) {
  Vga vga;
  vga.FillBox(10, 10, 5, 0, 3);
  vga.FillBox(10, 10, 0, 5, 3);
  EXPECT_TRUE(SameScreen(vga, Vga{}));
}

TEST(Vga, PixelsOutsideTheSurfaceAreIgnoredAndReadAsZero) {
  Vga vga;
  for (int y = 0; y < SurfaceHeight; ++y)
    for (int x = 0; x < SurfaceWidth; ++x) vga.PutPixel(x, y, 5);
  // The surface is full of 5 by now, so a 9 that wrapped into a neighbouring row would show up in
  // the final comparison.
  const Vga before = vga;
  vga.PutPixel(-1, 0, 9);
  vga.PutPixel(0, -1, 9);
  // Column 384 and row 200 are the first ones outside; 383 and 199 are the last inside and still
  // read 5 below.
  vga.PutPixel(384, 0, 9);
  vga.PutPixel(0, 200, 9);
  EXPECT_EQ(vga.GetPixel(-1, 0), 0);
  EXPECT_EQ(vga.GetPixel(383, 199), 5);
  EXPECT_EQ(vga.GetPixel(384, 0), 0);
  EXPECT_EQ(vga.GetPixel(0, 200), 0);
  EXPECT_TRUE(SameScreen(vga, before));
}

TEST(Vga, HiddenColumnsHoldPixelsAndAreCleared) {
  Vga vga;
  vga.PutPixel(350, 7, 42);
  EXPECT_EQ(vga.GetPixel(350, 7), 42);
  vga.ClearScreen();
  EXPECT_EQ(vga.GetPixel(350, 7), 0);
}

TEST(Vga, SetColourChangesOneEntryOfATable) {
  ColourTable table;
  // The remainder keeps each component within the DAC's range of 0 to 63. Entry 7 starts as 21,
  // 22, 23, so setting it to 63, 0, 0 changes all three.
  for (int i = 0; i < 768; ++i) table[i] = static_cast<uint8_t>(i % 64);
  Vga vga;
  vga.SetAllColours(table);
  vga.SetColour(7, 63, 0, 0);
  for (int i = 0; i < 256; ++i) {
    const DacEntry want =
        i == 7 ? DacEntry{63, 0, 0} : DacEntry{table[3 * i], table[3 * i + 1], table[3 * i + 2]};
    EXPECT_EQ(vga.Dac(i), want) << i;
  }
}

}  // namespace
}  // namespace zorva
