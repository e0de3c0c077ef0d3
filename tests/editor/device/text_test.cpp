#include "editor/device/text.h"

#include <gtest/gtest.h>

#include "editor/device/font.h"
#include "support/editor_fixture.h"

namespace zorva::testing {
namespace {

class TextTest : public EditorTest {
 protected:
  // Whether (x, y) lies on ink of glyph c drawn with its top-left at (x0, y0).
  static bool Ink(uint8_t c, int col, int row) {
    return (BuiltInFont[c * GlyphBytes + row] >> (7 - col)) & 1;
  }
};

TEST_F(TextTest, TransparentBackgroundChangesOnlyInk) {
  e().vga.FillBox(0, 0, 40, 20, 3);
  DrawText(e().vga, 10, 5, "A", 9, Transparent);
  for (int r = 0; r < 8; ++r)
    for (int k = 0; k < 8; ++k) EXPECT_EQ(Screen(10 + k, 5 + r), Ink('A', k, r) ? 9 : 3);
}

TEST_F(TextTest, AdvanceSetsWhereTheNextCharacterStartsAndHowWideACellIs) {
  for (int advance : {8, 7}) {
    e().vga.FillBox(0, 0, 60, 40, 3);
    DrawText(e().vga, 10, 20, "AB", 9, 0, advance);
    for (int r = 0; r < 8; ++r) {
      for (int k = 0; k < advance; ++k) {
        EXPECT_EQ(Screen(10 + k, 20 + r), Ink('A', k, r) ? 9 : 0);
        EXPECT_EQ(Screen(10 + advance + k, 20 + r), Ink('B', k, r) ? 9 : 0);
      }
      EXPECT_EQ(Screen(10 + 2 * advance, 20 + r), 3) << "beyond the second cell";
    }
  }
}

TEST_F(TextTest, HelpTextTabsAndLineEnds) {
  SetTextPosition(e(), 1, 1);
  DrawHelpText(e(), std::string("ab\xFD") + "c");
  EXPECT_EQ(e().HelpX, 18 + 6) << "the tab at byte 3 puts c at x = 18";
  DrawHelpText(e(), "\xFE\xFE");
  EXPECT_EQ(e().HelpY, 16);
  EXPECT_EQ(e().HelpX, 0);
}

TEST_F(TextTest, HelpTextSpacesNarrowAndWideLetters) {
  e().TextColour = 15;
  SetTextPosition(e(), 1, 1);
  DrawHelpText(e(), "mi");
  EXPECT_EQ(e().HelpX, 12);
  // m's left column of ink at x = 0; i's stem (column 3 of its glyph) at 7 + 3.
  EXPECT_EQ(Screen(0, 2), 15);
  EXPECT_EQ(Screen(10, 6), 15);
  SetTextPosition(e(), 3, 2);
  EXPECT_EQ(e().HelpX, 12);
  EXPECT_EQ(e().HelpY, 8);
}

TEST_F(TextTest, HelpTextCellsOverlapAndTheLaterOneWins) {
  // A box-drawing line has ink across its whole cell; the a after it starts 6 pixels on and
  // covers the line's last two columns with its own cell, background included.
  constexpr uint8_t Line = 0xC4;
  ASSERT_TRUE(Ink(Line, 6, 3) && Ink(Line, 7, 3));
  e().TextColour = 15;
  e().vga.FillBox(0, 0, 40, 20, 3);
  SetTextPosition(e(), 1, 1);
  DrawHelpText(e(), std::string{static_cast<char>(Line), 'a'});
  for (int r = 0; r < 8; ++r) {
    for (int k = 0; k < 14; ++k) {
      const bool ink = k < 6 ? Ink(Line, k, r) : Ink('a', k - 6, r);
      EXPECT_EQ(Screen(k, r), ink ? 15 : 0) << "column " << k << ", row " << r;
    }
    EXPECT_EQ(Screen(14, r), 3) << "beyond the last cell";
  }
}

TEST_F(TextTest, HelpTextTabFollowsItsBytePositionNotTheTextBeforeIt) {
  struct Case {
    std::string text;
    int x;
  };
  const std::string tab(1, static_cast<char>(HelpColumnTab));
  const Case cases[] = {
      {tab, 6},                      // a tab as the first byte
      {"mmmmmmmmmm" + tab, 66},      // ten m advance 70: the tab goes back to 66
      {"iiii" + tab, 30},            // four i advance 20: the tab goes on to 30
      {tab + "ab" + tab + tab, 30},  // tabs in a row: only the last one counts
  };
  for (const Case& c : cases) {
    SetTextPosition(e(), 1, 1);
    DrawHelpText(e(), c.text);
    EXPECT_EQ(e().HelpX, c.x) << c.text.size() << " bytes";
    EXPECT_EQ(e().HelpY, 0);
  }
}

}  // namespace
}  // namespace zorva::testing
