/*
 * Checks the M and U keys, which replace pixels by another colour number with the same palette
 * entry. Each test first makes palette entries equal or unique, then puts sample colours in row 3,
 * presses the key and reads that row back. Both keys work only while the default palette is shown.
 */
#include "editor/commands/remaps.h"

#include <gtest/gtest.h>

#include "command_fixture.h"

namespace zorva::testing {
namespace {

class Remaps : public CommandTest {
 protected:
  // Gives entry to the same three palette components as entry from, which makes the two colours
  // equal for the remaps.
  void Copy(int to, int from) {
    SetPaletteEntry(e(), static_cast<uint8_t>(to), e().Palette[3 * from], e().Palette[3 * from + 1],
                    e().Palette[3 * from + 2]);
  }
  void Pixels(std::initializer_list<int> colours) {
    int x = 0;
    for (int c : colours) e().Image.at(x++, 3) = static_cast<uint8_t>(c);
  }
  uint8_t At(int i) { return e().Image.at(i, 3); }
};

TEST_F(Remaps, MGivesEachPixelTheHighestEqualCubeColour) {
  ASSERT_TRUE(e().DefaultPaletteShown);
  Copy(221, 43);
  SetPaletteEntry(e(), 230, 1, 2, 3);  // no cube colour
  Pixels({221, 230, 43, 240, 0});
  e().Image.at(160, 160) = 221;  // beyond the picture: the whole buffer is remapped
  Press(scan::M, 0, 'm');
  EXPECT_EQ(At(0), 43);
  EXPECT_EQ(At(1), 230) << "no equal colour: kept";
  EXPECT_EQ(At(2), 43);
  EXPECT_EQ(At(3), 0) << "a black ramp entry is the cube's black";
  EXPECT_EQ(At(4), 0);
  EXPECT_EQ(e().Image.at(160, 160), 43);
  EXPECT_EQ(e().UndoImage.at(0, 3), 221);
}

TEST_F(Remaps, UGivesTheHighestEqualRampEntryButNeverTouchesColourZero) {
  Copy(222, 50);
  Copy(223, 50);
  // Entry 255 is no longer black, so the black 216 goes to 254 instead. Colour 50 has equals at
  // 222 and 223 and takes the higher.
  SetPaletteEntry(e(), 255, 9, 9, 9);  // the last black one is now 254
  Pixels({50, 222, 223, 0, 216, 51});
  Press(scan::U, 0, 'U');
  EXPECT_EQ(At(0), 223);
  EXPECT_EQ(At(1), 223);
  EXPECT_EQ(At(2), 223);
  EXPECT_EQ(At(3), 0) << "black like the ramp entries, and never changed";
  EXPECT_EQ(At(4), 254);
  EXPECT_EQ(At(5), 51);
}

TEST_F(Remaps, NothingAtAllWithoutTheCube) {
  Press(scan::W, 0, 'w');  // the picture's palette back: all black
  ASSERT_FALSE(e().DefaultPaletteShown);
  Pixels({221, 50});
  // The 7 is a marker that a snapshot would overwrite with the picture's own pixel.
  e().UndoImage.Fill(7);
  const Picture before = e().Image;
  const Vga screen = e().vga;
  Press(scan::M, 0, 'M');
  Press(scan::U, 0, 'u');
  EXPECT_TRUE(SamePicture(e().Image, before));
  EXPECT_EQ(e().UndoImage.at(0, 0), 7) << "no snapshot either";
  EXPECT_TRUE(SameScreen(e().vga, screen.Surface()));
}

}  // namespace
}  // namespace zorva::testing
