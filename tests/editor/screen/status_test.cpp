#include <gtest/gtest.h>

#include "editor/device/font.h"
#include "editor/screen/colour_status.h"
#include "editor/screen/frame.h"
#include "editor/screen/grid.h"
#include "editor/screen/info_line.h"
#include "editor/screen/palette_panel.h"
#include "editor/screen/redraw.h"
#include "support/editor_fixture.h"

namespace zorva::testing {
namespace {

class StatusTest : public EditorTest {
 protected:
  void SetUp() override { Start(); }
};

TEST_F(StatusTest, InfoLineFields) {
  e().CursorX = 5;
  e().CursorY = 12;
  e().Palette[3 * 9] = 63, e().Palette[3 * 9 + 1] = 0, e().Palette[3 * 9 + 2] = 7;
  EXPECT_EQ(InfoLineText(e(), 9), "F1-HELP      5,12  63  0  7 ");
  e().CursorX = 160, e().CursorY = 160;
  EXPECT_EQ(InfoLineText(e(), 9).size(), 28u);
}

TEST_F(StatusTest, ComponentsAbove63ShowAsTheDisplayUsesThem) {
  // Palette files may hold any byte; the display takes the low 6 bits, and so does the line.
  e().Palette[3 * 9] = 130, e().Palette[3 * 9 + 1] = 183, e().Palette[3 * 9 + 2] = 14;
  EXPECT_EQ(InfoLineText(e(), 9), "F1-HELP      0,0    2 55 14 ");
}

TEST_F(StatusTest, FileNamesShowAtMostTheLinesCellsWithTheirEnd) {
  const std::string cut = "\xAE";  // the mark in front of a name whose start is cut
  const std::pair<std::string, std::string> cases[] = {
      {"BALL.SPR", "BALL.SPR"},
      {std::string(28, 'A'), std::string(28, 'A')},
      {"X" + std::string(27, 'A') + "Z", cut + std::string(26, 'A') + "Z"},
      {"GFX/SPRITES/WALKING/HERO.S01", "GFX/SPRITES/WALKING/HERO.S01"},
      {"../GFX/SPRITES/WALKING/HERO.S01", cut + "FX/SPRITES/WALKING/HERO.S01"},
      // One cell per character: u-umlaut is two bytes in the name, one glyph on the screen.
      {"a.\xC3\xBC", "a.\x81"},
      {std::string(27, 'A') + "\xC3\xBC", std::string(27, 'A') + "\x81"},
      {"\xFF\xE2\x82", "???"},  // bytes that are no character show as one "?" each
  };
  for (const auto& [name, shown] : cases) EXPECT_EQ(InfoLineName(name), shown) << name;
}

class InfoLineBounds : public EditorTest {};

TEST_F(InfoLineBounds, TheInfoLineNeverDrawsOutsideItsCells) {
  // A DEFAULT.PAL with bytes above 63 and a name longer than the line: the first turn's info
  // line must leave the mark column, the panel frame and the swatches as the redraw drew them.
  MemoryFiles::Bytes pal(768, 0);
  pal[0] = 130, pal[1] = 183, pal[2] = 14;
  files.Put("DEFAULT.PAL", pal);
  Start(ParseCommandLine({"DIRECTORY/SUBDIRECTORY/BALL.SPR"}));
  EXPECT_FALSE(RunUntilInputEnds());
  const Vga redrawn = DrawnOver([](Editor& ed) { RedrawScreen(ed); });
  for (int y = 190; y < 198; ++y)
    for (int x = 268; x < VisibleWidth; ++x)
      ASSERT_EQ(Screen(x, y), redrawn.GetPixel(x, y)) << x << "," << y;
}

TEST_F(StatusTest, HexDigits) {
  EXPECT_EQ(HexByte(0), "00");
  EXPECT_EQ(HexByte(0xAB), "AB");
  EXPECT_EQ(HexByte(10), "0A");
  EXPECT_EQ(HexByte(255), "FF");
}

TEST_F(StatusTest, ColourStatusDrawsBoldDigitsInTheBackgroundColour) {
  e().ForeColour = 171;
  e().BackColour = 3;
  DrawColourStatus(e());
  // The A's left stroke (glyph column 1) lands at x = 11 and, drawn again one pixel on, 12.
  const uint8_t* a = &BuiltInFont['A' * 8];
  for (int r = 0; r < 8; ++r)
    for (int k = 0; k < 8; ++k) {
      const bool ink = ((a[r] >> (7 - k)) & 1) || (k > 0 && ((a[r] >> (8 - k)) & 1));
      EXPECT_EQ(Screen(10 + k, 183 + r), ink ? 3 : 171) << k << "," << r;
    }
  EXPECT_EQ(Screen(2, 178), 3);
  EXPECT_EQ(Screen(0, 176), e().FrameColour);
}

TEST_F(StatusTest, DottedFrameSkipsOddPixels) {
  e().vga.ClearScreen();
  DrawFrame(e().vga, 10, 10, 20, 15, Dotted + 7);
  for (int y = 10; y <= 15; ++y)
    for (int x = 10; x <= 20; ++x) {
      const bool edge = x == 10 || x == 20 || y == 10 || y == 15;
      EXPECT_EQ(Screen(x, y), edge && (x + y) % 2 == 0 ? 7 : 0) << x << "," << y;
    }
}

TEST_F(StatusTest, SwatchFrameOfColourZeroLiesOnThePanelCorner) {
  DrawSwatch(e(), 0, true, false);
  EXPECT_EQ(Screen(270, 4), e().TextColour);
  EXPECT_EQ(Screen(277, 11), e().TextColour);
  EXPECT_EQ(Screen(278, 10), 1) << "the neighbouring swatch beyond the outline";
}

TEST_F(StatusTest, CursorBoxRestoresWhatItCovered) {
  for (int zoom = 1; zoom <= 9; ++zoom) {
    e().Zoom = static_cast<int16_t>(zoom);
    e().vga.ClearScreen();
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 60; ++x) e().vga.PutPixel(x, y, static_cast<uint8_t>(x * 7 + y));
    e().Image.at(2, 1) = 99;
    Vga expected = e().vga;
    DrawCell(e(), 2, 1, true);
    EXPECT_EQ(e().cursorBoxSaveLength, 4 * (zoom + 2));
    EXPECT_EQ(Screen(2 * zoom, 4 + zoom), e().TextColour);
    DrawCell(e(), 2, 1, false);
    // Only the cell itself changed: it now shows the picture pixel.
    expected.FillBox(1 + 2 * zoom, 5 + zoom, zoom, zoom, 99);
    EXPECT_TRUE(SameScreen(e().vga, expected)) << "zoom " << zoom;
  }
}

}  // namespace
}  // namespace zorva::testing
