// The screen while the palette panel has the keys and after it gives them back, rebuilt from the
// layout's coordinates with plain rectangles and the font, and compared byte for byte.
#include <gtest/gtest.h>

#include "palette_editor_fixture.h"
#include "support/screen_canvas.h"

namespace zorva::testing {
namespace {

// The cube's interface colours; Tab, Right, Down move the drawing colour from 15 to 24 = cube
// (0, 4, 0) = (0, 50, 0), F4 marks its row 3, F6 turns drag mode on.
constexpr uint8_t Frame = 129, Text = 215, Fore = 24;

Canvas PaletteScreen(bool editing) {
  Canvas c;
  c.Outline(270, 4, 319, 197, editing ? Text : Frame);
  for (int i = 0; i < 256; ++i)
    c.Fill(271 + 6 * (i % 8), 5 + 6 * (i / 8), 6, 6, static_cast<uint8_t>(i));
  // The frame round colour 24 (column 0, row 3): dotted in drag mode, on the pixels whose
  // x + y is even; the odd ones show the swatches and the panel frame beneath.
  const int x1 = 270 + 6 * (Fore % 8), y1 = 4 + 6 * (Fore / 8);
  Canvas frame;
  frame.Outline(x1, y1, x1 + 7, y1 + 7, 1);
  for (int y = y1; y <= y1 + 7; ++y)
    for (int x = x1; x <= x1 + 7; ++x)
      if (frame.px[y * SurfaceWidth + x] && (!editing || (x + y) % 2 == 0)) c.Set(x, y, Text);
  c.Set(269, 8 + 6 * 3, Text);  // the mark of row 3
  c.Outline(0, 176, 35, 197, Frame);
  c.Fill(1, 177, 34, 20, 0);
  c.Fill(5, 181, 26, 12, Fore);
  c.Text(10, 183, "18", 0, -1);
  c.Text(11, 183, "18", 0, -1);
  // The 32x24 picture at zoom 5, all colour 0: the grid frame loses its highlight while the
  // panel has the keys; the cursor box stays round cell (0, 0).
  c.Outline(0, 4, 32 * 5 + 1, 24 * 5 + 5, editing ? Frame : Text);
  c.Outline(0, 4, 6, 10, Text);
  // The info line shows the current entry's components while editing, the pixel's after.
  c.Text(44, 190, editing ? "F1-HELP      0,0    0 50  0 " : "F1-HELP      0,0    0  0  0 ", Text,
         0);
  return c;
}

class PaletteEditorScreen : public PaletteEditorTest {
 protected:
  void TypeEdits() {
    Key(ch::Tab, scan::Tab);
    Key(0, scan::Right);
    Key(0, scan::Down);
    Key(0, scan::F4);
    Key(0, scan::F6);
  }
};

TEST_F(PaletteEditorScreen, WhileThePanelHasTheKeys) {
  TypeEdits();
  EXPECT_FALSE(RunUntilInputEnds());
  EXPECT_EQ(ScreenDiff(PaletteScreen(true).px), "");
}

TEST_F(PaletteEditorScreen, AfterTheKeysGoBackToTheGrid) {
  TypeEdits();
  Key(ch::Tab, scan::Tab);
  EXPECT_FALSE(RunUntilInputEnds());
  EXPECT_EQ(ScreenDiff(PaletteScreen(false).px), "");
}

}  // namespace
}  // namespace zorva::testing
