// Ramps, built with the digits 1 to 5 in the palette editor while the cube is shown.
#include "editor/palette/colour_ramp.h"

#include <gtest/gtest.h>

#include <vector>

#include "editor/screen/colour_status.h"
#include "palette_editor_fixture.h"

namespace zorva::testing {
namespace {

class RampTest : public PaletteEditorTest {
 protected:
  // The eight entries of one ramp in index order; first is 216 for digit 1 and 8 more for each
  // digit after it.
  std::vector<Rgb> Row(int first) const {
    std::vector<Rgb> row;
    for (int i = first; i < first + 8; ++i) row.push_back(Entry(i));
    return row;
  }
  void Press(char digit, int times = 1) {
    for (int i = 0; i < times; ++i) Key(static_cast<uint8_t>(digit), scan::Digit1 + digit - '1');
  }
};

// Colour 129 splits into the levels 129 mod 6 = 3, 21 mod 6 = 3 and 3 mod 6 = 3, and levels 0 to 5
// are stored as 0, 12, 25, 37, 50, 62. In pattern 1 entry k of the row has level 3 + k - 4, held
// within 0 to 5: k = 0 gives -1 and so 0, k = 4 gives 37, k = 7 gives 6 and so 62.
TEST_F(RampTest, FirstAndSecondPressAroundTheGrey) {
  e().ForeColour = 129;  // cube (3, 3, 3)
  Press('1');
  EXPECT_FALSE(Edit());
  EXPECT_EQ(Row(216), (std::vector<Rgb>{{0, 0, 0},
                                        {0, 0, 0},
                                        {12, 12, 12},
                                        {25, 25, 25},
                                        {37, 37, 37},
                                        {50, 50, 50},
                                        {62, 62, 62},
                                        {62, 62, 62}}));
  Press('1', 2);  // a new call: its first press is pattern 1 again, the second pattern 2
  EXPECT_FALSE(Edit());
  // Only blue differs from pattern 1: with weight 6 its levels run 1 2 2 3 3 3 4 4, while red and
  // green keep the full step.
  EXPECT_EQ(Row(216), (std::vector<Rgb>{{0, 0, 12},
                                        {0, 0, 25},
                                        {12, 12, 25},
                                        {25, 25, 37},
                                        {37, 37, 37},
                                        {50, 50, 37},
                                        {62, 62, 50},
                                        {62, 62, 50}}));
  EXPECT_EQ(e().ForeColour, 129) << "a ramp does not change the drawing colour";
  for (int i = 216; i < 224; ++i) EXPECT_EQ(Shown(i), Entry(i));
}

// Around the grey, each weight gives its own run of components: 12 steps a level per entry,
// 6 gives the offsets -2 -1 -1 0 0 0 1 1, 24 two levels; all clipped at the cube's faces.
TEST_F(RampTest, ConsecutivePressesGoThroughTheTenPatternsAndStartAgain) {
  const std::vector<int> w12 = {0, 0, 12, 25, 37, 50, 62, 62};
  const std::vector<int> w6 = {12, 25, 25, 37, 37, 37, 50, 50};
  const std::vector<int> w24 = {0, 0, 0, 12, 37, 62, 62, 62};
  struct Pattern {
    const std::vector<int>&red, &green, &blue;
  };
  const Pattern patterns[] = {
      {w12, w12, w12}, {w12, w12, w6},  {w6, w12, w12},  {w12, w6, w12},
      {w12, w6, w6},   {w6, w12, w6},   {w6, w6, w12},   {w24, w24, w12},
      {w12, w24, w24}, {w24, w12, w24}, {w12, w12, w12},  // the eleventh press
  };
  // Every pass is a new call that counts from pattern 1, so n presses leave pattern n in the row
  // and the eleventh comes round to the first.
  for (int presses = 1; presses <= 11; ++presses) {
    SCOPED_TRACE(::testing::Message() << presses << " presses");
    e().ForeColour = 129;
    Press('2', presses);
    EXPECT_FALSE(Edit());
    const Pattern& p = patterns[presses - 1];
    for (int k = 0; k < 8; ++k)
      EXPECT_EQ(Entry(224 + k), (Rgb{p.red[k], p.green[k], p.blue[k]})) << "entry " << 224 + k;
  }
}

TEST_F(RampTest, EachDigitWritesItsOwnRowOnly) {
  const std::vector<Rgb> greys = {{12, 12, 12}, {25, 25, 25}, {37, 37, 37}, {50, 50, 50},
                                  {62, 62, 62}, {62, 62, 62}, {62, 62, 62}, {62, 62, 62}};
  for (char digit = '1'; digit <= '5'; ++digit) {
    SCOPED_TRACE(digit);
    ShowDefaultPalette(e());  // black rows 216 to 255 again
    const ColourTable before = e().Palette;
    // Level 5 with the offsets -4 to 3 gives 1 2 3 4 5 and then the upper limit, so no entry stays
    // black and ChangedEntries sees all eight.
    e().ForeColour = 215;  // cube (5, 5, 5): every ramp entry is a grey above black
    Press(digit);
    EXPECT_FALSE(Edit());
    const int base = 216 + 8 * (digit - '1');
    std::vector<int> row;
    for (int i = base; i < base + 8; ++i) row.push_back(i);
    EXPECT_EQ(ChangedEntries(before), row);
    EXPECT_EQ(Row(base), greys);
  }
}

TEST_F(RampTest, AnotherDigitBetweenStartsTheCountAgain) {
  e().ForeColour = 129;
  Press('1');
  Press('2');
  // If the count for digit 1 lived on past the 2, this press would give pattern 2 and entry 218
  // would have blue 25 instead of 12.
  Press('1');
  EXPECT_FALSE(Edit());
  const std::vector<Rgb> first = Row(216);
  EXPECT_EQ(Row(224), first);
  EXPECT_EQ(first[2], (Rgb{12, 12, 12})) << "pattern 1";
}

TEST_F(RampTest, EntriesAboveTheCubeUseTheSameCoordinates) {
  // Entry 220 is itself in the row being written; the ramp follows from its number, not from the
  // colour stored there. Red has level k, green and blue k - 4, so those two leave 0 only at entry
  // 221.
  e().ForeColour = 220;  // r = 220 mod 6 = 4, g = 36 mod 6 = 0, b = 6 mod 6 = 0
  Press('1');
  EXPECT_FALSE(Edit());
  EXPECT_EQ(Row(216), (std::vector<Rgb>{{0, 0, 0},
                                        {12, 0, 0},
                                        {25, 0, 0},
                                        {37, 0, 0},
                                        {50, 0, 0},
                                        {62, 12, 12},
                                        {62, 25, 25},
                                        {62, 37, 37}}));
}

TEST_F(RampTest, EnterAfterADigitSelectsTheRampsLastEntryAndEnds) {
  e().ForeColour = 129;
  Press('3');
  Key(ch::Enter, scan::Enter);
  EXPECT_TRUE(Edit());
  // The row of digit 3 starts at 216 + 16 = 232 and so ends at 239.
  EXPECT_EQ(e().ForeColour, 239);
  EXPECT_EQ(Screen(6, 182), 239) << "the colour status shows the selected entry";
  EXPECT_EQ(ScreenDiff(DrawnOver([](Editor& ed) { DrawColourStatus(ed); })), "");
}

TEST_F(RampTest, EnterSelectsOnlyRightAfterADigit) {
  e().ForeColour = 129;
  Press('1');
  // Right moves 129 to 130 and comes between digit and Enter, so Enter only ends the call;
  // otherwise the colour would become 223.
  Key(0, scan::Right);
  Key(ch::Enter, scan::Enter);
  EXPECT_TRUE(Edit());
  EXPECT_EQ(e().ForeColour, 130);
}

TEST_F(RampTest, DigitsDoNothingWhileTheUsersPaletteIsShown) {
  RestorePalette(e());
  // Distinct colours make a ramp written by mistake visible in any row.
  UseDistinctPalette();
  const ColourTable before = e().Palette;
  e().ForeColour = 129;
  Press('1');
  Key(ch::Enter, scan::Enter);
  EXPECT_TRUE(Edit());
  EXPECT_EQ(ChangedEntries(before), std::vector<int>{});
  EXPECT_EQ(e().ForeColour, 129) << "no ramp was built, so Enter selects nothing";
}

// Keypad 1 with Num Lock on is the digit 1 and End at once: the ramp around the old colour
// first, then the move by +7.
TEST_F(RampTest, KeypadDigitWithNumLockBuildsTheRampThenMoves) {
  e().ForeColour = 129;
  Key('1', scan::End);
  EXPECT_FALSE(Edit());
  EXPECT_EQ(e().ForeColour, 136);
  // A ramp built after the move, around 136 = cube (4, 4, 3), would put (25, 25, 12) here, so this
  // entry settles the order.
  EXPECT_EQ(Entry(218), (Rgb{12, 12, 12}));
  EXPECT_EQ(Entry(222), (Rgb{62, 62, 62}));
}

}  // namespace
}  // namespace zorva::testing
