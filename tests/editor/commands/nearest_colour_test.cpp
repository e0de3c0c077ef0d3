/*
 * Checks the integer mean against an extended-precision quotient, and the palette search against
 * hand-worked cases and a plain loop over all 256 entries. The search takes the smallest squared
 * distance in red, green and blue, and the lowest index on a tie. Its candidates are the marked
 * entries if there are any, otherwise the colour range, which can also be set from the two drawing
 * colours.
 */
#include "editor/commands/nearest_colour.h"

#include <gtest/gtest.h>

#include <random>

#include "command_fixture.h"
#include "editor/core/rounded_mean.h"
#include "editor/core/stored_real.h"

namespace zorva::testing {
namespace {

TEST(MeanHalfEven, IsTheExtendedQuotientRoundedHalfToEven) {
  // Every mean the filters take: up to 100 samples of components up to 255, and index sums of
  // nine pixels.
  for (int count = 1; count <= 100; ++count) {
    for (int sum = 0; sum <= 255 * count; ++sum) {
      const Extended quotient = static_cast<Extended>(sum) / count;
      ASSERT_EQ(MeanHalfEven(sum, count), RoundHalfEven(quotient)) << sum << " / " << count;
    }
  }
  // These are exact halves: 2.5 goes down to 2, 3.5 up to 4 and 0.5 down to 0, each to the even
  // neighbour.
  EXPECT_EQ(MeanHalfEven(5, 2), 2);
  EXPECT_EQ(MeanHalfEven(7, 2), 4);
  EXPECT_EQ(MeanHalfEven(25, 50), 0);
}

class NearestColourTest : public CommandTest {};

TEST_F(NearestColourTest, TiesGoToTheLowestIndexAndMarksComeBeforeTheRange) {
  RedRamp();
  SetPaletteEntry(e(), 40, 10, 0, 0);  // the colour of ramp entry 26 once more
  SetPaletteEntry(e(), 30, 9, 0, 0);   // one below 10, as entry 27 (11) is one above
  SetWideColourRange(e());
  EXPECT_EQ(NearestColour(e(), 10, 0, 0), 26) << "26 and 40 are equal: the lower wins";
  e().ColourRangeLow = 27;
  e().ColourRangeHigh = 45;
  EXPECT_EQ(NearestColour(e(), 10, 0, 0), 40) << "the exact one within the range";
  e().ColourRangeHigh = 39;
  EXPECT_EQ(NearestColour(e(), 10, 0, 0), 27) << "27 (11) and 30 (9) tie";

  // One element of the marks covers eight entries. Entry 23 has red 7 and is the nearest of its
  // group to 10, although entry 26 matches exactly.
  e().ColourMarks[2] = 1;  // entries 16..23, reds 0..7, whatever the range
  EXPECT_EQ(NearestColour(e(), 10, 0, 0), 23) << "even against an exact unmarked entry";
  e().ColourMarks[2] = 0;

  e().ColourRangeLow = 44;
  e().ColourRangeHigh = 40;
  EXPECT_EQ(NearestColour(e(), 10, 0, 0), 0) << "an empty range: no candidate";
  e().ColourRangeLow = 256 + 40;  // only the low bytes count: 40..40
  e().ColourRangeHigh = 40;
  EXPECT_EQ(NearestColour(e(), 63, 0, 0), 40);
}

TEST_F(NearestColourTest, ComponentsFromAPaletteFileBeyond63StillFindACandidate) {
  for (int i = 0; i < 256; ++i) SetPaletteEntry(e(), static_cast<uint8_t>(i), 255, 255, 255);
  SetPaletteEntry(e(), 100, 250, 255, 255);
  SetWideColourRange(e());
  // Entry 100 is at 250² + 2 * 255² = 192550 and the others at 3 * 255² = 195075, so sums cut to
  // 16 bits could not be relied on to rank them.
  EXPECT_EQ(NearestColour(e(), 0, 0, 0), 100) << "distances above 32767 are compared too";
  EXPECT_EQ(NearestColour(e(), 255, 255, 255), 16);
}

// The search as it reads: every candidate in turn, a later one taken only when strictly nearer.
uint8_t PlainSearch(const Editor& e, int r, int g, int b) {
  // The starting distance is above the largest possible one, 195075, so the first candidate is
  // always taken; with no candidate the answer stays 0.
  int best = 0, smallest = 1 << 30;
  for (int i = 0; i < 256; ++i) {
    // Any non-zero mark byte admits its whole group of eight, and a single mark anywhere puts the
    // range out of use.
    const bool candidate = AnyColourMarked(e)
                               ? e.ColourMarks[i / 8] != 0
                               : i >= uint8_t(e.ColourRangeLow) && i <= uint8_t(e.ColourRangeHigh);
    const int dr = r - e.Palette[3 * i], dg = g - e.Palette[3 * i + 1],
              db = b - e.Palette[3 * i + 2];
    if (candidate && dr * dr + dg * dg + db * db < smallest) {
      smallest = dr * dr + dg * dg + db * db;
      best = i;
    }
  }
  return static_cast<uint8_t>(best);
}

TEST_F(NearestColourTest, TheSearchIsThePlainOneOnAnyPalette) {
  std::mt19937 random(5);
  for (int round = 0; round < 200; ++round) {
    // Few distinct levels make many ties; some rounds bring components above 63.
    const int levels = round % 3 == 0 ? 256 : 4 + round % 5;
    // Two rounds in three use 4 to 8 levels spaced 16 apart, at most 112, which makes ties common;
    // the rest use the full 0..255.
    for (uint8_t& c : e().Palette)
      c = static_cast<uint8_t>(random() % levels * (round % 3 ? 16 : 1));
    e().ColourMarks.fill(0);
    if (round % 4 == 1) e().ColourMarks[random() % 32] = 1;
    // Limits up to 299 also test that only the low byte counts, and a low end above the high end
    // gives an empty range.
    e().ColourRangeLow = static_cast<int16_t>(random() % 300);
    e().ColourRangeHigh = static_cast<int16_t>(random() % 300);
    const ColourSearch search(e());
    for (int q = 0; q < 50; ++q) {
      const int r = random() % 256, g = random() % 256, b = random() % 256;
      ASSERT_EQ(search.Nearest(r, g, b), PlainSearch(e(), r, g, b))
          << round << ": " << r << "," << g << "," << b;
    }
  }
}

TEST_F(NearestColourTest, TheRangeBetweenTheDrawingColours) {
  // The drawing colours may come in either order, and equal ones give a range of a single entry.
  const std::pair<int, int> cases[] = {{40, 47}, {47, 40}, {9, 9}};
  for (auto [fore, back] : cases) {
    e().ForeColour = static_cast<uint8_t>(fore);
    e().BackColour = static_cast<uint8_t>(back);
    SetColourRange(e());
    EXPECT_EQ(e().ColourRangeLow, std::min(fore, back));
    EXPECT_EQ(e().ColourRangeHigh, std::max(fore, back));
  }
}

}  // namespace
}  // namespace zorva::testing
