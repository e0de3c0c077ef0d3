// The editor loop's keys into the palette editor: Tab and Ctrl-I, C, Alt-C, and the two Tabs a
// click on the panel queues.
#include "editor/palette/palette_editor_commands.h"

#include <gtest/gtest.h>

#include "editor/screen/colour_status.h"
#include "editor/screen/frame.h"
#include "editor/screen/grid.h"
#include "editor/screen/palette_panel.h"
#include "editor/screen/redraw.h"
#include "palette_editor_fixture.h"

namespace zorva::testing {
namespace {

class PaletteKeysTest : public PaletteEditorTest {
 protected:
  // The screen as the loop leaves it waiting: the grid in the text colour with all its cells,
  // the box round the cursor, the panel and the status for the drawing colour.
  Vga Settled() {
    return DrawnOver([](Editor& ed) {
      DrawPalettePanel(ed, ed.FrameColour, true);
      DrawSwatch(ed, ed.ForeColour, true, false);
      DrawColourStatus(ed);
      DrawGrid(ed, ed.TextColour, true);
      const int x = 1 + 5 * ed.CursorX, y = 5 + 5 * ed.CursorY;
      DrawFrame(ed.vga, x - 1, y - 1, x + 5, y + 5, ed.TextColour);
    });
  }
  // The grid frame of the 32x24 start picture at zoom 5 holds this colour.
  uint8_t GridFrame() const { return editor->vga.GetPixel(100, 4); }
};

TEST_F(PaletteKeysTest, TabAndCtrlIHandTheKeysToThePanelUntilItIsLeft) {
  for (uint8_t keyScan : {scan::Tab, scan::I}) {  // Ctrl-I gives Tab's character
    SCOPED_TRACE(int(keyScan));
    e().ForeColour = 15;
    e().CursorX = 0;
    Key(ch::Tab, keyScan);
    Key(0, scan::Right);
    RunTurns();  // the palette editor waits for its next key
    EXPECT_EQ(e().ForeColour, 16);
    EXPECT_EQ(GridFrame(), e().FrameColour) << "the grid gives up its highlight";
    EXPECT_EQ(Screen(300, 197), e().TextColour) << "the panel has it";
    EXPECT_EQ(Screen(6, 10), e().TextColour) << "the cursor box stays";
    RedrawScreen(e());  // the input ran out inside the call, which never took its box off

    Key(ch::Tab, keyScan);
    Key(0, scan::Right);
    Key(ch::Tab, scan::Tab);
    Key(0, scan::Right);  // back in the loop: moves the cursor
    RunTurns();
    EXPECT_EQ(e().ForeColour, 17);
    EXPECT_EQ(e().CursorX, 1);
    EXPECT_EQ(ScreenDiff(Settled()), "");
  }
}

TEST_F(PaletteKeysTest, CPicksTheColourUnderTheCursorInOneStep) {
  SetEntry(77, {63, 0, 7});
  e().Image.at(3, 2) = 77;
  e().CursorX = 3;
  e().CursorY = 2;
  Key('c', scan::C);
  Key('x', scan::X);  // read by the loop, not by the palette editor
  RunTurns();
  EXPECT_EQ(e().ForeColour, 77);
  EXPECT_EQ(e().Image.at(3, 2), 77);
  EXPECT_TRUE(host.keys.empty());
  EXPECT_EQ(ScreenDiff(Settled()), "");
  EXPECT_TRUE(ShowsText(44, 190, "F1-HELP      3,2   63  0  7 "));
}

TEST_F(PaletteKeysTest, ShiftCDoesNotPickTheColour) {
  e().Image.at(0, 0) = 77;
  Key('C', scan::C, LShift);  // the block copy's key
  RunTurns();
  EXPECT_EQ(e().ForeColour, 15);
}

TEST_F(PaletteKeysTest, AltCChangesTheColourInTheWholeBufferWithoutAnUndoCopy) {
  e().Image.at(0, 0) = 5;
  e().Image.at(10, 10) = 5;
  e().Image.at(160, 160) = 5;  // outside the 32x24 picture
  e().Image.at(11, 10) = 6;
  Key('x', scan::X);  // the loop's start takes the snapshot; x changes (0, 0) and the snapshot
  RunUntilInputEnds();
  e().Image.at(0, 0) = 5;
  const Picture snapshot = e().UndoImage;
  Key(0, scan::AltC);
  Key(0, scan::Right);  // ForeColour 5 becomes 6
  Key(ch::Tab, scan::Tab);
  RunTurns();
  EXPECT_EQ(e().ForeColour, 6);
  EXPECT_EQ(e().Image.at(0, 0), 6);
  EXPECT_EQ(e().Image.at(10, 10), 6);
  EXPECT_EQ(e().Image.at(160, 160), 6);
  EXPECT_EQ(e().Image.at(11, 10), 6);
  EXPECT_EQ(e().Image.at(1, 0), 0);
  EXPECT_EQ(e().UndoImage, snapshot);
  EXPECT_EQ(ScreenDiff(Settled()), "") << "the grid shows the change";
}

TEST_F(PaletteKeysTest, AltCLeftWithEscChangesNothing) {
  e().Image.at(0, 0) = 5;
  e().Image.at(20, 20) = 5;
  const Picture before = e().Image;
  Key(0, scan::AltC);
  Key(0, scan::Down);
  Key('r', scan::R);  // palette edits stay
  Key(ch::Esc, scan::Esc);
  RunTurns();
  EXPECT_EQ(e().ForeColour, 5);
  EXPECT_TRUE(SamePicture(e().Image, before));
  EXPECT_EQ(Entry(13), (Rgb{13, 25, 0})) << "cube (1, 2, 0) with red + 1";
  EXPECT_EQ(ScreenDiff(Settled()), "") << "the status shows colour 5 again";
}

class PaletteClickTest : public PaletteKeysTest {
 protected:
  PaletteClickTest() { host.mouse_present = true; }
  void Click(int x, int y, bool left = true) {
    host.mouse.push_back({2 * x, y, left, !left});
    host.mouse.push_back({2 * x, y, false, false});
  }
};

// The click's two Tabs pass once through the palette editor, so the frame, the colour status
// and the info line follow the new colour at once.
TEST_F(PaletteClickTest, AClickOnThePanelShowsTheNewColourAtOnce) {
  Click(271 + 6 * 2 + 3, 5 + 6 * 3 + 3);  // swatch 26
  RunTurns();
  EXPECT_EQ(e().ForeColour, 26);
  EXPECT_EQ(e().PendingKeys, "");
  EXPECT_EQ(GridFrame(), e().TextColour) << "back in the loop";
  EXPECT_EQ(ScreenDiff(Settled()), "");
}

TEST_F(PaletteClickTest, AGridClickInThePaletteEditorLeavesNoBoxBehind) {
  Key(ch::Tab, scan::Tab);
  Click(1 + 5 * 6 + 2, 5 + 5 * 4 + 2);    // cell (6, 4): the cursor goes there, "x" is queued
  Click(271 + 6 * 2 + 3, 5 + 6 * 3 + 3);  // its first Tab leaves, the second comes back
  RunTurns();
  EXPECT_EQ(e().CursorX, 6);
  EXPECT_EQ(e().CursorY, 4);
  EXPECT_EQ(e().Image.at(6, 4), 0) << "the x went to the palette editor, which ignores it";
  // The box drawn round (0, 0) when Tab came is gone: its right and bottom edges lie on cells.
  for (int i = 5; i <= 10; ++i) {
    EXPECT_EQ(Screen(6, i), 0) << "y " << i;
    EXPECT_EQ(Screen(i - 4, 10), 0) << "x " << i - 4;
  }
  EXPECT_EQ(Screen(1 + 5 * 7, 5 + 5 * 5), e().TextColour) << "the box is round (6, 4)";
}

}  // namespace
}  // namespace zorva::testing
