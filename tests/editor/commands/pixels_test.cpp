/*
 * Feeds key presses and mouse events to a running editor and checks the pixels, colours and
 * snapshot that result. Keys and mouse events are queued first and handled when RunTurns runs, so
 * several can share one call, and the expectations read the state after it. Colours form groups of
 * eight, so 16 to 23 is one group and shading stops at its ends.
 */
#include <gtest/gtest.h>

#include "support/editor_fixture.h"

namespace zorva::testing {
namespace {

constexpr uint8_t L = shift_flag::LeftShift;

class PixelCommands : public EditorTest {
 protected:
  void SetUp() override { Start(); }
  // Refers to the cell under the cursor at the moment of the call, so the cursor has to be placed
  // before the pixel is written or read through it.
  uint8_t& P() { return e().Image.at(e().CursorX, e().CursorY); }
};

TEST_F(PixelCommands, DotsShadesAndBackground) {
  struct Case {
    KeyPair key;
    uint8_t before, after;
  };
  // The B row has to stay last: every pass resets BackColour to 9, and the two checks after the
  // loop read what the last key left.
  const Case cases[] = {
      {{'x', scan::X}, 3, 15},  {{' ', scan::Space}, 3, 9}, {{'k', scan::K}, 16, 16},
      {{'K', scan::K}, 17, 16}, {{'l', scan::L}, 23, 23},   {{'l', scan::L}, 16, 17},
      {{'b', scan::B}, 77, 77},
  };
  for (const Case& c : cases) {
    e().BackColour = 9;
    e().CursorX = 4, e().CursorY = 2;
    P() = c.before;
    Key(c.key.ch, c.key.scan);
    RunTurns();
    EXPECT_EQ(P(), c.after) << char(c.key.ch) << " on " << int(c.before);
  }
  EXPECT_EQ(e().BackColour, 77) << "B picks the background from the picture";
  EXPECT_EQ(Screen(2, 178), 77) << "and the colour status shows it";
}

TEST_F(PixelCommands, WholeRowAndColumnLinesCoverTheBuffer) {
  e().ForeColour = 33;
  e().CursorX = 3, e().CursorY = 5;
  Key(ch::Backspace, scan::Backspace);  // Backspace draws like Ctrl-H
  Key(ch::CtrlV, scan::V);
  RunTurns();
  Picture lines;
  // Row 5 and column 3 run over the whole buffer, not just over the visible picture.
  for (int i = 0; i < MaxSide; ++i) lines.at(i, 5) = lines.at(3, i) = 33;
  EXPECT_TRUE(SamePicture(e().Image, lines));
}

TEST_F(PixelCommands, LighterAndDarkerStayInTheirGroupOverTheBlock) {
  const uint8_t values[] = {7, 8, 15};
  for (int x = 0; x < 3; ++x) e().Image.at(x, 1) = values[x];
  e().Image.at(3, 1) = 8;  // outside the block
  e().CursorX = 2, e().CursorY = 1;
  Key(0, scan::F5);  // F5 marks (2, 1)
  Key(0, scan::Left);
  Key(0, scan::Left);  // the cursor on (0, 1)
  Key(0, scan::F7);
  RunTurns();
  EXPECT_EQ(e().Image.at(0, 1), 7);
  EXPECT_EQ(e().Image.at(1, 1), 9);
  EXPECT_EQ(e().Image.at(2, 1), 15);
  EXPECT_EQ(e().Image.at(3, 1), 8);
  EXPECT_EQ(e().UndoImage.at(1, 1), 8) << "the snapshot is the picture before";
  // Two steps down take 7 to 5 and 15 to 13, while 9 goes to 8 and stays there as the lowest of
  // its group.
  Key(0, scan::ShiftF7);
  Key(0, scan::ShiftF7);
  RunTurns();
  EXPECT_EQ(e().Image.at(0, 1), 5);
  EXPECT_EQ(e().Image.at(1, 1), 8);
  EXPECT_EQ(e().Image.at(2, 1), 13);
}

TEST_F(PixelCommands, ShiftTabMovesTheCursorColoursGroup) {
  for (int i = 0; i < ImageBytes; ++i) e().Image.bytes[i] = static_cast<uint8_t>(i % 40);
  const Picture before = e().Image;
  // Only the group of 42 counts, which is 40 to 47. The shade within the group is kept, so 19
  // becomes 43.
  e().ForeColour = 42;
  e().CursorX = 19, e().CursorY = 0;  // colour 19, group 2
  Key(0, scan::Tab, L);               // Shift-Tab
  RunTurns();
  Picture moved = before;
  for (uint8_t& b : moved.bytes)
    if (b >= 16 && b < 24) b = static_cast<uint8_t>(b - 16 + 40);
  EXPECT_TRUE(SamePicture(e().Image, moved));
  EXPECT_TRUE(SamePicture(e().UndoImage, before));
}

TEST_F(PixelCommands, MouseClicksPutDotsOnlyOnThePicture) {
  host.mouse_present = true;
  e().MousePresent = true;
  e().ForeColour = 50;
  Picture outside = e().Image;
  // The mouse counts two units for each screen column, and cells are 5 pixels wide from (1, 5).
  // Here 34 / 2 = 17 lies in column 3 and 16 in row 2.
  host.mouse.push_back({2 * (1 + 3 * 5 + 1), 5 + 2 * 5 + 1, true, false});  // cell (3, 2)
  host.mouse.push_back({2 * (1 + 3 * 5 + 1), 5 + 2 * 5 + 1, false, false});
  host.mouse.push_back({2 * 200, 150, true, false});  // beside the 32x24 picture
  host.mouse.push_back({2 * 200, 150, false, false});
  RunTurns();
  outside.at(3, 2) = 50;
  EXPECT_TRUE(SamePicture(e().Image, outside));
}

TEST_F(PixelCommands, ShiftDragWithTheMouseShadesCellByCell) {
  host.mouse_present = true;
  e().MousePresent = true;
  for (int x = 0; x < 4; ++x) e().Image.at(x, 0) = 20;
  host.held_flags = L;
  // The button stays down through all four events, so they make one drag, and each new cell
  // entered gets one shade lighter, 20 to 21.
  for (int x = 0; x < 4; ++x) host.mouse.push_back({2 * (1 + 5 * x + 2), 7, true, false});
  RunTurns();
  EXPECT_EQ(e().Image.at(0, 0), 20) << "the start cell is not a change";
  for (int x = 1; x < 4; ++x) EXPECT_EQ(e().Image.at(x, 0), 21) << x;
}

}  // namespace
}  // namespace zorva::testing
