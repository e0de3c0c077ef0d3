// The blend "*": the entries from BackColour to ForeColour become a gradient, in the editor's
// real arithmetic, which decides where exact halves land.
#include "editor/palette/colour_blend.h"

#include <gtest/gtest.h>

#include <vector>

#include "palette_editor_fixture.h"

namespace zorva::testing {
namespace {

class BlendTest : public PaletteEditorTest {
 protected:
  // Neighbouring entries differ before each test, so a stray write shows up in ChangedEntries
  // instead of matching by chance.
  void SetUp() override {
    PaletteEditorTest::SetUp();
    UseDistinctPalette();
  }
};

// Both ends belong to the result, so a step is the difference divided by fore - back, not by the
// number of entries. The last case has three steps: red falls by 21 (63, 42, 21, 0) while green
// rises by 10 and blue by 1.
TEST_F(BlendTest, GradientsBetweenTheTwoEndColours) {
  struct Case {
    const char* what;
    int back, fore;
    Rgb backColour, foreColour;
    std::vector<Rgb> expected;  // entries back to fore
  };
  const Case cases[] = {
      {"0 to 8 over five entries",
       0,
       4,
       {0, 0, 0},
       {8, 0, 0},
       {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}, {8, 0, 0}}},
      {"0 and 1 two apart: the exact half goes to the even 0",
       10,
       12,
       {0, 5, 5},
       {1, 5, 5},
       {{0, 5, 5}, {0, 5, 5}, {1, 5, 5}}},
      // 6.5 exactly, but the 40-bit steps leave the fourth value a hair above the half.
      {"0 to 13 over seven entries",
       100,
       106,
       {0, 0, 0},
       {13, 0, 0},
       {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {7, 0, 0}, {9, 0, 0}, {11, 0, 0}, {13, 0, 0}}},
      {"every component, falling as well as rising",
       200,
       203,
       {63, 10, 0},
       {0, 40, 3},
       {{63, 10, 0}, {42, 20, 1}, {21, 30, 2}, {0, 40, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the gradient of the previous case. The copy is taken before the end colours are set,
    // so the two ends may count as changed too; the range check below admits them.
    UseDistinctPalette();
    const ColourTable before = e().Palette;
    SetEntry(c.back, c.backColour);
    SetEntry(c.fore, c.foreColour);
    e().BackColour = static_cast<uint8_t>(c.back);
    e().ForeColour = static_cast<uint8_t>(c.fore);
    Key('*', scan::Digit8, LShift);  // "*" is Shift-8
    EXPECT_FALSE(Edit());
    std::vector<Rgb> got;
    std::vector<int> range;
    for (int i = c.back; i <= c.fore; ++i) {
      got.push_back(Entry(i));
      range.push_back(i);
      EXPECT_EQ(Shown(i), Entry(i)) << "entry " << i << " reached the DAC";
    }
    EXPECT_EQ(got, c.expected);
    for (int i : ChangedEntries(before))
      EXPECT_TRUE(i >= c.back && i <= c.fore) << "entry " << i << " is outside the blend";
  }
}

// Equal colours, a background above the drawing colour, and 255 to 0 must leave the palette alone:
// the range is neither swapped nor carried round past 255.
TEST_F(BlendTest, NothingHappensUnlessTheBackgroundEntryIsBelow) {
  for (auto [back, fore] : {std::pair{50, 50}, std::pair{60, 50}, std::pair{255, 0}}) {
    SCOPED_TRACE(::testing::Message() << back << " to " << fore);
    const ColourTable before = e().Palette;
    e().BackColour = static_cast<uint8_t>(back);
    e().ForeColour = static_cast<uint8_t>(fore);
    Key('*', scan::KeypadMultiply);
    EXPECT_FALSE(Edit());
    EXPECT_EQ(ChangedEntries(before), std::vector<int>{});
  }
}

// Four steps of 2 lead from blue 0 to 8, so entry 22, two steps in, holds 4.
TEST_F(BlendTest, TheKeypadStarBlendsToo) {
  SetEntry(20, {0, 0, 0});
  SetEntry(24, {0, 0, 8});
  e().BackColour = 20;
  e().ForeColour = 24;
  Key('*', scan::KeypadMultiply);
  EXPECT_FALSE(Edit());
  EXPECT_EQ(Entry(22), (Rgb{0, 0, 4}));
}

}  // namespace
}  // namespace zorva::testing
