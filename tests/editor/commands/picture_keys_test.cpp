// The keys of the filters, shapes and remaps, through the loop as typed: each changes the
// picture and the grid shows the change.
#include <gtest/gtest.h>

#include "command_fixture.h"
#include "editor/screen/grid.h"
#include "editor/screen/redraw.h"

namespace zorva::testing {
namespace {

class PictureKeys : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    e().ImageWidth = 40, e().ImageHeight = 30;
    for (int i = 0; i < ImageBytes; ++i) e().Image.bytes[i] = static_cast<uint8_t>(i * 13 % 97);
    e().ForeColour = 44, e().BackColour = 120;
  }
};

TEST_F(PictureKeys, EachChangesThePictureAndRedrawsTheScreen) {
  const KeyPair keys[] = {
      {0, scan::F8},    {0, scan::CtrlF8},  {0, scan::ShiftF6}, {0, scan::ShiftF8},
      {0, scan::AltF8}, {0, scan::ShiftF5}, {0, scan::CtrlF5},  {0, scan::AltF5},
      {0, scan::AltF7}, {0, scan::AltF9},   {0, scan::AltF10},  {0, scan::CtrlF6},
      {0, scan::AltF6}, {0, scan::CtrlF7},  {'m', scan::M},     {'u', scan::U},
      {'s', scan::S},
  };
  for (const KeyPair& k : keys) {
    SetUp();
    e().Image.at(10, 10) = 250;  // something for U to change: a black ramp entry
    Mark(3, 4);
    Cursor(10, 10);
    RedrawScreen(e());  // the screen shows the picture before the key
    const Picture before = e().Image;
    Key(k.ch, k.scan);
    RunTurns();
    EXPECT_NE(e().Image, before) << "key " << int(k.ch) << "/" << int(k.scan);
    // The next turn has drawn the cursor box on the grid: all cells drawn anew from the
    // picture, and the box, must change nothing.
    const Vga redrawn = DrawnOver([](Editor& ed) {
      DrawGrid(ed, ed.TextColour, true);
      DrawCell(ed, ed.CursorX, ed.CursorY, true);
    });
    EXPECT_EQ(redrawn.Surface(), e().vga.Surface()) << "key " << int(k.ch) << "/" << int(k.scan);
  }
}

}  // namespace
}  // namespace zorva::testing
