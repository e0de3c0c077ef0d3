/*
 * Checks inserting and deleting rows and columns, where Ins or Del sets a mode and H or V then
 * acts at the cursor. The expected picture is built by Moved from a function that names the source
 * of each pixel, and compared over the whole buffer. Other tests cover how long a mode lasts,
 * pasting while a mode is on and the redrawn grid.
 */
#include "editor/commands/rows_columns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "support/editor_fixture.h"
#include "support/screen_match.h"

namespace zorva::testing {
namespace {

class RowsColumnsTest : public EditorTest {
 protected:
  void SetUp() override {
    Start();
    Fill(P());
  }
  // Every pixel of its own colour pair, so any move shows.
  static void Fill(Picture& p) {
    // Neighbours differ by 7 across and by 13 down, modulo 256, so a shift by one cell changes
    // every pixel it moves.
    for (int y = 0; y < MaxSide; ++y)
      for (int x = 0; x < MaxSide; ++x) p.at(x, y) = static_cast<uint8_t>(x * 7 + y * 13);
  }
  Picture& P() { return e().Image; }
  void Press(uint8_t c, uint8_t s, uint8_t flags = 0) {
    Key(c, s, flags);
    RunTurns();
  }
};

// Where each pixel of the buffer comes from after the command.
using Source = std::function<std::pair<int, int>(int x, int y)>;

// Reads only from before and writes to a new picture, so a source cell can't have been overwritten
// already.
Picture Moved(const Picture& before, const Source& from) {
  Picture p;
  for (int y = 0; y < MaxSide; ++y)
    for (int x = 0; x < MaxSide; ++x) {
      auto [sx, sy] = from(x, y);
      p.at(x, y) = before.at(sx, sy);
    }
  return p;
}

TEST_F(RowsColumnsTest, InsertAndDeleteOverTheWholeBuffer) {
  struct Case {
    const char* what;
    uint8_t mode;  // Ins or Del
    KeyPair key;
    int cx, cy;
    Source from;
  };
  const Case cases[] = {
      {"delete row 5",
       scan::Del,
       {'h', scan::H},
       3,
       5,
       [](int x, int y) {
         // Rows 5 to 159 take the row below. Row 160 has none below it and keeps its pixels, so
         // the last two rows end up equal.
         return std::pair{x, y >= 5 && y < MaxSide - 1 ? y + 1 : y};
       }},
      {"insert row 5",
       scan::Ins,
       {'H', scan::H},
       3,
       5,
       [](int x, int y) {
         // Row 5 stays and is also copied to row 6, and the old row 160 drops out of the buffer.
         return std::pair{x, y > 5 ? y - 1 : y};
       }},
      {"delete column 0",
       scan::Del,
       {'v', scan::V},
       0,
       2,
       [](int x, int y) {
         return std::pair{x < MaxSide - 1 ? x + 1 : x, y};
       }},
      {"insert column 7",
       scan::Ins,
       {'v', scan::V},
       7,
       2,
       [](int x, int y) {
         return std::pair{x > 7 ? x - 1 : x, y};
       }},
      {"delete the last row of a 161-high picture",
       scan::Del,
       {'h', scan::H},
       0,
       MaxSide - 1,
       [](int x, int y) {
         // The last row has nothing below it to move up, so the picture stays as it is.
         return std::pair{x, y};
       }},
  };
  for (const Case& c : cases) {
    // The picture is set to full size for each case so that the cursor may stand on row 160.
    e().ImageWidth = e().ImageHeight = MaxSide;
    Fill(P());
    const Picture before = P(), undo = e().UndoImage;
    e().CursorX = static_cast<int16_t>(c.cx), e().CursorY = static_cast<int16_t>(c.cy);
    Press(0, c.mode);
    Press(c.key.ch, c.key.scan);
    EXPECT_EQ(P(), Moved(before, c.from)) << c.what;
    EXPECT_EQ(e().UndoImage, undo) << c.what << " takes no snapshot";
  }
}

TEST_F(RowsColumnsTest, TheModeStaysUntilTheOtherKey) {
  e().CursorY = 5;
  Press(0, scan::Ins);
  EXPECT_TRUE(e().InsertMode);
  EXPECT_FALSE(e().DeleteMode);
  const Picture before = P();
  Press('h', scan::H);
  EXPECT_EQ(P().at(4, 5), P().at(4, 6));
  EXPECT_EQ(P().at(4, 7), before.at(4, 6)) << "the old row 6 is now row 7";
  Press('h', scan::H);
  EXPECT_EQ(P().at(4, 8), before.at(4, 6)) << "a second H inserts again";
  Press(0, scan::Del);
  EXPECT_TRUE(e().DeleteMode);
  EXPECT_FALSE(e().InsertMode);
  // Two deletes take out the two copies of row 5. The rows pushed off the bottom by the inserts
  // don't come back, so the checks stay well above it.
  Press('h', scan::H);
  Press('h', scan::H);
  EXPECT_EQ(P().at(4, 5), before.at(4, 5));
  EXPECT_EQ(P().at(4, 6), before.at(4, 6));
  EXPECT_EQ(P().at(4, 100), before.at(4, 100));
}

TEST_F(RowsColumnsTest, WithoutAModeHAndVDoNothingAndDrawNothing) {
  // Modes left from before are cleared when the loop starts.
  e().InsertMode = true;
  Key(0, scan::F6);  // no command: the screen as a turn leaves it
  EXPECT_FALSE(RunUntilInputEnds());
  EXPECT_FALSE(e().InsertMode);
  const Picture before = P();
  // A pixel that belongs to no drawing makes a redraw over it visible, even one that would
  // otherwise leave the same screen.
  e().vga.PutPixel(250, 170, 99);
  const auto screen = e().vga.Surface();
  Press('h', scan::H);
  Press('v', scan::V);
  EXPECT_EQ(P(), before);
  EXPECT_TRUE(SameScreen(e().vga, screen));
}

TEST_F(RowsColumnsTest, ShiftVPastesWhateverTheMode) {
  e().MarkX = e().MarkY = 0;
  Press('C', scan::C, shift_flag::LeftShift);  // the one pixel at (0, 0)
  Press(0, scan::Ins);
  e().CursorX = 6, e().CursorY = 1;
  // Taken after Ins is pressed, so the only difference allowed is the pasted pixel and no column
  // is pushed aside.
  Picture expected = P();
  expected.at(6, 1) = P().at(0, 0);
  Press('V', scan::V, shift_flag::LeftShift);
  EXPECT_EQ(P(), expected);
}

TEST_F(RowsColumnsTest, TheGridShowsTheChange) {
  e().CursorX = 2, e().CursorY = 3;
  Press(0, scan::Ins);
  Press('v', scan::V);
  for (int x = 0; x < e().ImageWidth; ++x) {
    if (x == 2) continue;  // the cursor's cell
    ASSERT_EQ(Screen(1 + x * 5 + 2, 5 + 3 * 5 + 2), P().at(x, 3)) << x;
  }
}

}  // namespace
}  // namespace zorva::testing
