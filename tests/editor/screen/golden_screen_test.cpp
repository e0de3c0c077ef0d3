// The start-up screen as the user sees it, rebuilt here from the layout's coordinates with
// plain rectangles and the font, and compared with the emulated surface byte for byte.
#include <gtest/gtest.h>

#include "support/editor_fixture.h"
#include "support/screen_canvas.h"

namespace zorva::testing {
namespace {

// The default palette's interface colours and the start values.
constexpr uint8_t Frame = 129, Text = 215, Fore = 15;

Canvas StartScreen(int zoom) {
  Canvas c;
  c.Outline(270, 4, 319, 197, Frame);
  for (int i = 0; i < 256; ++i)
    c.Fill(271 + 6 * (i % 8), 5 + 6 * (i / 8), 6, 6, static_cast<uint8_t>(i));
  c.Outline(270 + 6 * (Fore % 8), 4 + 6 * (Fore / 8), 277 + 6 * (Fore % 8), 11 + 6 * (Fore / 8),
            Text);
  c.Outline(0, 176, 35, 197, Frame);
  c.Fill(1, 177, 34, 20, 0);
  c.Fill(5, 181, 26, 12, Fore);
  c.Text(10, 183, "0F", 0, -1);
  c.Text(11, 183, "0F", 0, -1);
  // The 32x24 picture, all colour 0, framed in the text colour while the grid has the keys.
  c.Outline(0, 4, 32 * zoom + 1, 24 * zoom + 5, Text);
  c.Outline(0, 4, zoom + 1, zoom + 5, Text);  // the cursor box around cell (0, 0)
  c.Text(44, 190, "F1-HELP      0,0    0  0  0 ", Text, 0);
  return c;
}

class GoldenScreen : public EditorTest {};

TEST_F(GoldenScreen, StartUpAtZoom5) {
  Start();
  EXPECT_FALSE(RunUntilInputEnds());
  EXPECT_TRUE(SameScreen(e().vga, StartScreen(5).px));
}

TEST_F(GoldenScreen, StartUpAtZoom1) {
  Start();
  Key(0, scan::Alt1);
  EXPECT_FALSE(RunUntilInputEnds());
  EXPECT_EQ(e().Zoom, 1);
  EXPECT_TRUE(SameScreen(e().vga, StartScreen(1).px));
}

TEST_F(GoldenScreen, FileNameCoversTheStartOfTheInfoLine) {
  Start(ParseCommandLine({"ABCDEFGH"}));
  EXPECT_FALSE(RunUntilInputEnds());
  Canvas c = StartScreen(5);
  c.Text(44, 190, "ABCDEFGH", 14, 0);
  EXPECT_TRUE(SameScreen(e().vga, c.px));
}

}  // namespace
}  // namespace zorva::testing
